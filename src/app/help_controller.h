#pragma once

#include <QObject>
#include <QPointer>

class DocumentSession;
class HelpWindow;
class HyperLink;
class Prompter;
class QAction;
class QSettings;
class QUrl;
class QWidget;

// Help, the maker's home page, About, and the program's options.
class HelpController final : public QObject {
    Q_OBJECT

public:
    // `webLink` is the panel's link to the maker's site; `hints` the check mark that says whether
    // dialogs show their hints.
    HelpController(DocumentSession &session, Prompter &prompter, const QSettings &settings, HyperLink &webLink,
                   const QAction &hints, QWidget *window, QObject *parent = nullptr);

    QString homePage() const { return homePage_; }
    QAction *contentsAction() const { return contentsAction_; }
    QAction *howToUseAction() const { return howToUseAction_; }
    QAction *homePageAction() const { return homePageAction_; }
    QAction *aboutAction() const { return aboutAction_; }
    QAction *optionsAction() const { return optionsAction_; }

    void helpContents();
    void howToUseHelp();
    void openHomePage();
    void about();
    void configureOptions();

private:
    void setUpWebLink();
    void openManualPage(const QString &page);
    // Hands an address to the desktop; where nothing opens it, the user is told which.
    void openAddressElsewhere(const QUrl &url);
    void reportAddressNotOpened(const QString &address);

    DocumentSession &session_;
    Prompter &prompter_;
    HyperLink &webLink_;
    const QAction &hints_;
    QWidget *window_;
    QString homePage_;
    QPointer<HelpWindow> helpWindow_;
    QAction *contentsAction_ = nullptr;
    QAction *howToUseAction_ = nullptr;
    QAction *homePageAction_ = nullptr;
    QAction *aboutAction_ = nullptr;
    QAction *optionsAction_ = nullptr;
};

// The folder of the user manual (index.html and its pages), or empty if it is not installed.
QString manualFolder();
