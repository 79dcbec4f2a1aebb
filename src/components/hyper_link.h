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
class HyperLink final : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor followedColor READ followedColor WRITE setFollowedColor)
    Q_PROPERTY(bool isClicked READ isClicked WRITE setClicked)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor)
    Q_PROPERTY(bool mouseSensitive READ mouseSensitive WRITE setMouseSensitive)
    Q_PROPERTY(QString subject READ subject WRITE setSubject)
    Q_PROPERTY(QString urlAddress READ urlAddress WRITE setUrlAddress)
    Q_PROPERTY(UrlType urlType READ urlType WRITE setUrlType)

public:
    // The scheme put in front of the address.
    enum class UrlType { File, Ftp, Gopher, Http, Https, Mailto, News, Telnet, Wais };
    Q_ENUM(UrlType)

    // Hands an address to whatever opens it; true when that worked.
    using Opener = std::function<bool(const QUrl &url)>;

    explicit HyperLink(QWidget *parent = nullptr);

    QColor followedColor() const { return followedColor_; }
    void setFollowedColor(const QColor &color) { followedColor_ = color; }
    bool isClicked() const { return clicked_; }
    // Clearing it gives the link back the colour it had before it was followed.
    void setClicked(bool clicked);
    QColor linkColor() const { return linkColor_; }
    void setLinkColor(const QColor &color) { linkColor_ = color; }
    bool mouseSensitive() const { return mouseSensitive_; }
    void setMouseSensitive(bool sensitive) { mouseSensitive_ = sensitive; }
    QString subject() const { return subject_; }
    void setSubject(const QString &subject) { subject_ = subject; }
    QString urlAddress() const { return urlAddress_; }
    void setUrlAddress(const QString &address) { urlAddress_ = address; }
    UrlType urlType() const { return urlType_; }
    void setUrlType(UrlType type) { urlType_ = type; }

    // The colour the text is drawn in.
    QColor fontColor() const;
    void setFontColor(const QColor &color);

    // Call once the owner has set the properties: a link that ignores the mouse takes its
    // link colour from then on.
    void finishSetup();
    // Opens the composed address without changing colour or state. False for an empty address
    // or when it could not be opened; nothing is shown to the user.
    bool openAddress() const;
    // What a click does: runs onClick when set, else follows the link; the link is followed
    // from now on, unless its address could not be opened (openFailed says so then).
    void click();

    // The address opener; the desktop's by default, replaceable so that tests can watch it.
    void setOpener(Opener opener) { opener_ = std::move(opener); }

    // Runs on a click instead of following the link.
    NotifyHandler onClick;

Q_SIGNALS:
    // A click did not open `address`: nothing on the desktop handles it.
    void openFailed(const QString &address);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor followedColor_{255, 0, 0};
    bool clicked_ = false;
    QColor linkColor_{0, 0, 255};
    bool mouseSensitive_ = true;
    QString subject_;
    QString urlAddress_;
    UrlType urlType_ = UrlType::Http;
    // The colour to go back to when the mouse leaves or the link is no longer followed.
    QColor normalColor_;
    Opener opener_;
};

// The address a link of `type` opens: the scheme's prefix followed by `address`. A mail
// address with a subject gets it as a query, percent-encoded: mailto:ADDRESS?subject=SUBJECT.
QString composeUrl(HyperLink::UrlType type, const QString &address, const QString &subject);
