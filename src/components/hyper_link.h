#pragma once

#include <functional>
#include <utility>

#include <QColor>
#include <QLabel>
#include <QString>

#include "components/notify_event.h"

class QUrl;

// A line of underlined text that opens an address in the user's browser, mail program or other
// handler when clicked. It is green, blue while the mouse is over it and red once followed.
class THyperLink final : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor FollowedColor READ FollowedColor WRITE SetFollowedColor)
    Q_PROPERTY(bool IsClicked READ IsClicked WRITE SetIsClicked)
    Q_PROPERTY(QColor LinkColor READ LinkColor WRITE SetLinkColor)
    Q_PROPERTY(bool MouseSensitive READ MouseSensitive WRITE SetMouseSensitive)
    Q_PROPERTY(QString Subject READ Subject WRITE SetSubject)
    Q_PROPERTY(QString URLAddress READ URLAddress WRITE SetURLAddress)
    Q_PROPERTY(TURLType URLType READ URLType WRITE SetURLType)

public:
    // The scheme put in front of the address.
    enum class TURLType { utFile, utFtp, utGopher, utHttp, utHttps, utMailto, utNews, utTelnet, utWais };
    Q_ENUM(TURLType)

    // Hands an address to whatever opens it; true when that worked.
    using TOpener = std::function<bool(const QUrl &url)>;

    explicit THyperLink(QWidget *parent = nullptr);

    QColor FollowedColor() const { return FFollowedColor; }
    void SetFollowedColor(const QColor &color) { FFollowedColor = color; }
    bool IsClicked() const { return FIsClicked; }
    // Clearing it gives the link back the colour it had before it was followed.
    void SetIsClicked(bool clicked);
    QColor LinkColor() const { return FLinkColor; }
    void SetLinkColor(const QColor &color) { FLinkColor = color; }
    bool MouseSensitive() const { return FMouseSensitive; }
    void SetMouseSensitive(bool sensitive) { FMouseSensitive = sensitive; }
    QString Subject() const { return FSubject; }
    void SetSubject(const QString &subject) { FSubject = subject; }
    QString URLAddress() const { return FURLAddress; }
    void SetURLAddress(const QString &address) { FURLAddress = address; }
    TURLType URLType() const { return FURLType; }
    void SetURLType(TURLType type) { FURLType = type; }

    // The colour the text is drawn in.
    QColor FontColor() const;
    void SetFontColor(const QColor &color);

    // Call once the owner has set the properties: a link that ignores the mouse takes its
    // link colour from then on.
    void Loaded();
    // Opens the composed address without changing colour or state. False for an empty address
    // or when it could not be opened; nothing is shown to the user.
    bool Execute() const;
    // What a click does: runs OnClick when set, else follows the link; either way the link is
    // followed from now on.
    void Click();

    // The address opener; the desktop's by default, replaceable so that tests can watch it.
    void SetOpener(TOpener opener) { opener_ = std::move(opener); }

    // Runs on a click instead of following the link.
    TNotifyEvent OnClick;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor FFollowedColor{255, 0, 0};
    bool FIsClicked = false;
    QColor FLinkColor{0, 0, 255};
    bool FMouseSensitive = true;
    QString FSubject;
    QString FURLAddress;
    TURLType FURLType = TURLType::utHttp;
    // The colour to go back to when the mouse leaves or the link is no longer followed.
    QColor FNormalColor;
    TOpener opener_;
};

// The address a link of `type` opens: the scheme's prefix followed by `address`. A mail
// address with a subject gets it as a query, percent-encoded: mailto:ADDRESS?subject=SUBJECT.
QString ComposeURL(THyperLink::TURLType type, const QString &address, const QString &subject);
