#pragma once

// The window's dialogs by name, opened as the dialog tests look at them.

#include <memory>

#include <QLayout>
#include <QPrinter>
#include <QTest>

#include "editing/find_dialog.h"
#include "help_controller.h"
#include "main_window.h"
#include "session/document_session.h"
#include "ui/about_dialog.h"
#include "ui/compare_dialog.h"
#include "ui/help_window.h"
#include "ui/options_dialog.h"
#include "ui/port_setup_dialog.h"
#include "ui/print_dialog.h"

// "about", "options", "port", "find", "compare", "help" or "print", over `form`: shown on the
// screen, but for the print dialog, which is only laid out (shown, it would start printing).
inline std::unique_ptr<QWidget> OpenDialog(const QString &name, MainWindow &form, QPrinter &printer)
{
    std::unique_ptr<QWidget> shown;
    if (name == QLatin1String("about"))
        shown = std::make_unique<AboutDialog>(&form);
    else if (name == QLatin1String("options"))
        shown = std::make_unique<OptionsDialog>(ProgramOptions{}, true, &form);
    else if (name == QLatin1String("port"))
        shown = std::make_unique<PortSetupDialog>(SerialSettings{}, false, [] { return true; }, true, &form);
    else if (name == QLatin1String("find"))
        shown = std::make_unique<FindDialog>(&form);
    else if (name == QLatin1String("compare"))
        shown = std::make_unique<CompareDialog>(QStringLiteral("Compared with old.cmf"),
                                                QStringList{QStringLiteral("Tool, item 2: renamed")}, &form);
    else if (name == QLatin1String("help"))
        shown = std::make_unique<HelpWindow>(manualFolder(), nullptr);
    else
        shown = std::make_unique<PrintProgressDialog>(form.session().document(), printer, &form);
    if (name == QLatin1String("print")) {
        shown->layout()->activate();
    } else {
        shown->show();
        if (!QTest::qWaitForWindowExposed(shown.get()))
            qFatal("%s not shown", qPrintable(name));
    }
    return shown;
}
