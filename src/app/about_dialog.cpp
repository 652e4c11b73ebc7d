/*
 * Builds the About box as a fixed-size dialog whose measurements come from its own font, so the
 * icon and the window scale with the text. The constructor does all the work, and it fills the
 * layout before computing the size because the size hint depends on the finished contents.
 */
#include "app/about_dialog.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Dialog units: a quarter of the font's average character width across, an eighth of its
// height down.
QSize dialog_units(const QFont& font, int x, int y) {
    const QFontMetrics m(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double average = m.horizontalAdvance(letters) / 52.0;
    // Adding 0.5 before the cast rounds to the nearest pixel. With an average letter width of 8
    // and a height of 16, 235 x 55 units give 470 x 110 pixels.
    return QSize(static_cast<int>(x * average / 4 + 0.5),
                 static_cast<int>(y * m.height() / 8.0 + 0.5));
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Threadmill"));
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSize(10);
    setFont(font);

    auto* icon = new QLabel(this);
    const QSize icon_size = dialog_units(font, 20, 20);
    // The width serves for both sides, since 20 units across and 20 down seldom give the same
    // number of pixels.
    icon->setPixmap(QIcon(QStringLiteral(":/icons/threadmill.svg"))
                        .pixmap(icon_size.width(), icon_size.width()));
    icon->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(QStringLiteral("threadmill"), this);
    auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(THREADMILL_VERSION)), this);
    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(version);
    text->addStretch();

    auto* ok = new QPushButton(tr("Oh, Yeah!"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* button = new QVBoxLayout;
    button->addWidget(ok);
    button->addStretch();

    auto* row = new QHBoxLayout(this);
    row->addWidget(icon);
    row->addLayout(text, 1);
    row->addLayout(button);

    // 235 x 55 dialog units, or as much as the texts need on this machine's fonts.
    const QSize size = dialog_units(font, 235, 55).expandedTo(sizeHint());
    setFixedSize(size);
}
