#pragma once

#include <QLabel>

// A panel of the status bar. A text wider than the panel is cut at its end with "…" and
// shown whole in the tooltip, so a panel never shows a number cut short as if it were whole.
class StatusPanel final : public QLabel {
    Q_OBJECT

public:
    explicit StatusPanel(QWidget *parent = nullptr);

    void setPanelText(const QString &text);
    // A tooltip the panel always shows, saying more than its text (the link's whole description).
    void setFixedToolTip(const QString &tip);
    // Whether the text is shown whole.
    bool showsAll() const;
    // The width the panel needs to show `text` whole, frame included.
    int widthFor(const QString &text) const;

    // The text never widens a panel: the status bar decides its width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void updateToolTip();
    int textWidth(const QString &text) const;

    QString fixedToolTip_;
};
