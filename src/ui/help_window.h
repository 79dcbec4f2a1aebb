#pragma once

#include <functional>

#include <QMainWindow>
#include <QUrl>

class QListWidget;
class QTextBrowser;

// The manual in a window of the program's own: its pages in a list, the page in a browser with
// Back, Forward and Home. It works on any desktop, with or without a web browser. Links that
// leave the manual go to `openElsewhere`, which reports what it cannot open.
class HelpWindow final : public QMainWindow {
    Q_OBJECT

public:
    using Opener = std::function<void(const QUrl &url)>;

    HelpWindow(const QString &manualFolder, Opener openElsewhere, QWidget *parent = nullptr);

    // Shows a page of the manual: "index.html", or "options.html#port".
    void showPage(const QString &page);
    // The page shown, as a file URL.
    QUrl page() const;

private:
    void addPageList();
    void onLinkClicked(const QUrl &url);
    void onSourceChanged(const QUrl &url);

    QString folder_;
    Opener openElsewhere_;
    QTextBrowser *browser_ = nullptr;
    QListWidget *pages_ = nullptr;
};

// The manual's pages in the order of its table of contents, as pairs of a file name and its
// title; every page of the folder that the table leaves out comes after, by name.
QList<std::pair<QString, QString>> manualPages(const QString &manualFolder);
