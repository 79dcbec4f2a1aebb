#pragma once

#include <functional>

#include <QList>
#include <QObject>

#include "prompter.h"
#include "recent_files.h"

class DocumentSession;
class ItemCursor;
class OpenFileWatcher;
class Prompter;
class QAction;
class QMenu;
class QMimeData;
class QSettings;
class QUrl;
class QWidget;

// The folders the file dialogs start in, kept between runs.
struct DialogFolders {
    QString open;     // Open, Translate From, Import, Compare
    QString save;     // Save As, Export
    QString cutFile;  // Write To Disk
};

// The Open Custom Menu File dialog, starting in `folder`: Open's, and Translate From's.
Prompter::FileDialog customFileDialog(const QString &folder);

// The document's files: New, Open, Save, Save As, the cut file, the recent files, files dropped
// on the window or named on the command line, and another program's changes to the open file.
class FileController final : public QObject {
    Q_OBJECT

public:
    // `window` is the dialogs' parent and what Exit closes.
    FileController(DocumentSession &session, ItemCursor &cursor, Prompter &prompter, QSettings &settings,
                   QWidget *window, QObject *parent = nullptr);

    QAction *newAction() const { return newAction_; }
    QAction *openAction() const { return openAction_; }
    QAction *saveAction() const { return saveAction_; }
    QAction *saveAsAction() const { return saveAsAction_; }
    QAction *exitAction() const { return exitAction_; }
    QAction *writeDiskAction() const { return writeDiskAction_; }
    QMenu *recentMenu() const { return recentMenu_; }
    const DialogFolders &folders() const { return folders_; }

    void newFile();
    void open();
    bool openCustomFile(const QString &path);
    void save();
    void saveAs();
    void writeToDisk();
    // The file named on the command line, once the window is there to show what goes wrong.
    void openFromCommandLine(const QStringList &arguments);
    // Files dropped on the window: only one can be edited. False when the drop is not taken.
    bool acceptsDrop(const QMimeData &data) const;
    bool dropUrls(const QList<QUrl> &urls);
    void onDropStarted(int count);
    void onFileDropped(const QString &path);

    void restoreSettings(const QSettings &settings);
    void storeSettings(QSettings &settings) const;

    // For tests: runs with the file's name once a save has put the file in place, before the
    // window takes it as its own, where another program could replace it.
    void setAfterSaveHook(std::function<void(const QString &path)> hook) { afterSaveHook_ = std::move(hook); }

private:
    enum class OutsideChange { Reload, KeepMine, Later };

    void createActions();
    void createRecentMenu();
    void updateActions();
    void updateSaveAction();
    // `forceBackup` keeps the version on the disk as the backup whatever the option says.
    bool saveTo(const QString &path, bool forceBackup = false);
    // Asked before a file whose folder takes no new files is written over in place.
    bool confirmInPlaceWrite(const QString &folder);
    void onFileChangedOutside();
    OutsideChange askAboutOutsideChange();
    bool reloadFromDisk();
    void compareWithDisk();
    void noteRecentFile(const QString &path);
    void openRecentFile(int position);
    void clearRecentFiles();
    void updateRecentMenu();

    DocumentSession &session_;
    ItemCursor &cursor_;
    Prompter &prompter_;
    QSettings &settings_;
    QWidget *window_;
    OpenFileWatcher *fileWatcher_;
    DialogFolders folders_;
    RecentFiles recentFiles_;
    int dropCount_ = 0;
    bool outsideChangePending_ = false;  // seen while Busy: asked about once Ready
    bool askingAboutOutsideChange_ = false;
    std::function<void(const QString &path)> afterSaveHook_;

    QAction *newAction_ = nullptr;
    QAction *openAction_ = nullptr;
    QAction *saveAction_ = nullptr;
    QAction *saveAsAction_ = nullptr;
    QAction *exitAction_ = nullptr;
    QAction *writeDiskAction_ = nullptr;
    QMenu *recentMenu_ = nullptr;
    QList<QAction *> recentFileActions_;
    QAction *clearRecentAction_ = nullptr;
};
