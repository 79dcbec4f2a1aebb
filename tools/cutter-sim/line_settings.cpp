// The termios2 interface gives any speed as a number, including the ones a program sets with
// BOTHER; it needs the kernel's own header, which cannot share a file with <termios.h>.
#include "line_settings.h"

#include <cstdlib>

#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "unique_fd.h"

namespace {

// Letters come in a fixed order: H first when RTS/CTS is on, then S when XON/XOFF is on both ways,
// Si for IXON alone, So for IXOFF alone. With RTS/CTS and IXON only the result is "HSi"; with none
// of these flags it is "N".
std::string flowOf(const termios2 &settings)
{
    std::string flow;
    if ((settings.c_cflag & CRTSCTS) != 0)
        flow += 'H';
    const bool in = (settings.c_iflag & IXON) != 0;
    const bool out = (settings.c_iflag & IXOFF) != 0;
    if (in && out)
        flow += 'S';
    else if (in)
        flow += "Si";
    else if (out)
        flow += "So";
    return flow.empty() ? std::string("N") : flow;
}

// Mark and space parity are odd and even parity with CMSPAR set: PARODD then gives 'M', its
// absence 'S'.
char parityOf(const termios2 &settings)
{
    if ((settings.c_cflag & PARENB) == 0)
        return 'N';
    const bool odd = (settings.c_cflag & PARODD) != 0;
    if ((settings.c_cflag & CMSPAR) != 0)
        return odd ? 'M' : 'S';
    return odd ? 'O' : 'E';
}

int dataBitsOf(const termios2 &settings)
{
    switch (settings.c_cflag & CSIZE) {
    case CS5: return 5;
    case CS6: return 6;
    case CS7: return 7;
    // Any CSIZE value other than CS5, CS6 or CS7 counts as 8 data bits.
    default: return 8;
    }
}

} // namespace

std::optional<LineSettings> readLineSettings(int fd)
{
    termios2 settings{};
    if (::ioctl(fd, TCGETS2, &settings) != 0)
        return std::nullopt;
    LineSettings line;
    // Only the output speed is taken; the input speed is not looked at.
    line.baud = settings.c_ospeed;
    line.parity = parityOf(settings);
    line.dataBits = dataBitsOf(settings);
    line.stopBits = (settings.c_cflag & CSTOPB) != 0 ? 2 : 1;
    line.flow = flowOf(settings);
    return line;
}

// Works on a fresh master/slave pair of its own: it sets 7 data bits with even parity on the
// slave, reads them back through the master, and answers true only if both survived. Any failed
// step counts as false, and both descriptors close when their UniqueFds go out of scope.
bool pseudoTerminalKeepsFraming()
{
    const UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!master.valid() || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0)
        return false;
    const char *name = ::ptsname(master.get());
    const UniqueFd device(name == nullptr ? -1 : ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    termios2 settings{};
    if (!device.valid() || ::ioctl(device.get(), TCGETS2, &settings) != 0)
        return false;
    // CSIZE is cleared before CS7 is set; all other flags stay as they were read.
    settings.c_cflag = (settings.c_cflag & ~CSIZE) | CS7 | PARENB;
    if (::ioctl(device.get(), TCSETS2, &settings) != 0)
        return false;
    const auto seen = readLineSettings(master.get());
    return seen && seen->dataBits == 7 && seen->parity == 'E';
}

std::string describeLine(const LineSettings &settings, bool framingVisible)
{
    std::string out = std::to_string(settings.baud) + ",";
    if (framingVisible)
        out += std::string(1, settings.parity) + "," + std::to_string(settings.dataBits);
    else
        out += "-,-";
    return out + "," + std::to_string(settings.stopBits) + "," + settings.flow;
}
