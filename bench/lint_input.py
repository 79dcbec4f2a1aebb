#!/usr/bin/env python3
"""Writes a custom menu file for measuring `tessaro-cli lint --language en` on long texts.

Usage: lint_input.py OUT.cmf ITEMS BYTES [--distinct]    (BYTES at most 999999)

One group of ITEMS items. Each item's English text is BYTES bytes of English prose; its custom
text is as long and made of five-byte words that no English dictionary holds: the same few
words over and over, or, with --distinct, words drawn from a fixed seed so that most of them
differ (the worst case for the findings, which count each word once per item).
"""

import random
import sys

PROSE = b"the cutter moves the blade over the media at the speed set in this menu "
NONSENSE = [b"qzvx", b"wkjb", b"xqzt", b"vvkq"]


def english(size):
    return (PROSE * (size // len(PROSE) + 1))[:size].rstrip()


def misspelt(size, distinct, rng):
    words = []
    length = 0
    while length < size:
        word = bytes(rng.choice(b"bcdfghjklmnpqrstvwxz") for _ in range(4)) if distinct else rng.choice(NONSENSE)
        words.append(word)
        length += len(word) + 1
    return b" ".join(words)[:size].rstrip()


def block(texts, room):
    lines = [b'%3d "Lint"' % len(texts)]
    lines += [b'%3d "%s"' % (room, text) for text in texts]
    return b"\r\n".join(lines) + b"\r\n\r\n\r\n>\r\n"


def main():
    out, items, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    distinct = "--distinct" in sys.argv[4:]
    rng = random.Random(37)
    with open(out, "wb") as file:
        # Each item has room for its whole text on the display (999,999 bytes at most): nothing
        # is cut on loading.
        file.write(block([english(size)] * items, size))
        file.write(block([misspelt(size, distinct, rng) for _ in range(items)], size))
        file.write(b"MD100\r\n")


if __name__ == "__main__":
    main()
