#pragma once

#include <QString>

class DocumentSession;

// Where a feature says in a word what happened or why nothing did: the status bar's message
// panel in the window, a record in the tests.
class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void showMessage(const QString &text) = 0;
};

// True, with a word in the status line, while the cutter is busy: nothing may change then.
bool refusedWhileBusy(const DocumentSession &session, StatusLine &status);
