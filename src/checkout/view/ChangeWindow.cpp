#include "ChangeWindow.h"

#include "ChangeLayout.h"
#include "checkout/Change.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

namespace tillwick {

ChangeWindow::ChangeWindow(const QString& paidText, const QString& tenderText, const Change& change,
                           Interaction& interaction, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmChange"));
    setWindowTitle(QStringLiteral("Change"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ui::toPixels(ChangeWindowWidthTwips, ChangeWindowHeightTwips));

    const ui::Controls controls = ui::buildControls(this, ChangeLayout, interaction);
    Label1 = controls.get<QLabel>("Label1");
    lblPaid = controls.get<QLabel>("lblPaid");
    Label2 = controls.get<QLabel>("Label2");
    lblTotal = controls.get<QLabel>("lblTotal");
    lblOpt = controls.get<QLabel>("lblOpt");
    lblChange = controls.get<QLabel>("lblChange");
    Label3 = controls.get<QLabel>("Label3");
    lstChange = controls.get<QListView>("lstChange");
    cmdok = controls.get<QPushButton>("cmdok");
    QWidget* lines[std::size(ChangeLines)];
    for (size_t i = 0; i < std::size(ChangeLines); ++i) {
        const LineEnds& l = ChangeLines[i];
        lines[i] = ui::buildLine(this, l.name, {l.x1, l.y1}, {l.x2, l.y2}, ChangeLineWidthPixels,
                                 0x000000);
    }
    Line1 = lines[0];
    Line2 = lines[1];

    lblPaid->setText(paidText);
    lblTotal->setText(tenderText);
    lblChange->setText(change.amount().display());
    lstChange->setModel(new QStringListModel(change.lines(), lstChange));

    connect(cmdok, &QPushButton::clicked, this, &QWidget::close);
}

void ChangeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    lstChange->setFocus();
}

} // namespace tillwick
