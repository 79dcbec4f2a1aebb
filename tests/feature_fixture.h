#pragma once

// A feature's controller without the window: the document session, the prompter that answers
// its questions, settings of the test's own, and records of where it pointed and what it said.

#include <memory>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "editing/document_model.h"
#include "fake_prompter.h"
#include "file_controller.h"
#include "item_cursor.h"
#include "session/document_session.h"
#include "status_line.h"
#include "test_support.h"

class RecordingStatus final : public StatusLine {
public:
    void showMessage(const QString &text) override { messages << text; }
    QStringList messages;
};

// The tree's selection as a number, and a count of the times the panel was told to show
// changed texts.
class RecordingCursor final : public ItemCursor {
public:
    int selectedNode() const override { return selected; }
    void selectNode(int node) override { selected = node; }
    void editSelected() override { ++edits; }
    void showChangedTexts() override { ++textsShown; }
    int selected = -1;
    int edits = 0;
    int textsShown = 0;
};

class FeatureFixture {
protected:
    void startSession()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        log_ = {};
        prompter_ = std::make_unique<FakePrompter>(log_);
        settings_ = std::make_unique<QSettings>(path(QStringLiteral("tessaro.ini")), QSettings::IniFormat);
        host_ = std::make_unique<QWidget>();
        session_ = std::make_unique<DocumentSession>(*prompter_, host_.get(), ProgramOptions{});
        status_ = {};
        cursor_ = {};
    }
    void endSession()
    {
        session_.reset();
        host_.reset();
        settings_.reset();
        prompter_.reset();
    }
    // The settings as the next start of the program reads them.
    void reopenSettings()
    {
        settings_->sync();
        settings_ = std::make_unique<QSettings>(path(QStringLiteral("tessaro.ini")), QSettings::IniFormat);
    }
    void load(const QString &file) { QVERIFY(session_->loadText(ReadFile(file))); }
    const MenuItem &item(int node) const { return *session_->document().itemAt(node); }
    QString path(const QString &name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
    FakePrompter::Log log_;
    std::unique_ptr<FakePrompter> prompter_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<QWidget> host_;  // the dialogs' parent
    std::unique_ptr<DocumentSession> session_;
    DialogFolders folders_;
    RecordingStatus status_;
    RecordingCursor cursor_;
};
