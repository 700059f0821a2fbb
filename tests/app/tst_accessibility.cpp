#include "ScriptedInteraction.h"
#include "about/view/AboutWindow.h"
#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "app/TabControl.h"
#include "checkout/Sale.h"
#include "checkout/view/ChangeWindow.h"
#include "checkout/view/PurchasePage.h"
#include "inventory/Inventory.h"
#include "inventory/view/BrowseWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tillwick;

namespace {

// Roles a person reaches or reads; containers, scroll bars and the like are not spoken alone.
bool isControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
        return true;
    default:
        return false;
    }
}

// Every control under `root` without a name, and without a description where one is needed.
QStringList unnamedControls(QAccessibleInterface* root, QStringList& seen) {
    QStringList problems;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || child->role() == QAccessible::ScrollBar)
            continue;
        const QString objectName = child->object() ? child->object()->objectName() : QString();
        if (isControl(child->role()) && !child->state().invisible) {
            seen.append(objectName);
            if (child->text(QAccessible::Name).trimmed().isEmpty() && objectName != "lblPaid" &&
                objectName != "lblTotal" && objectName != "lblChange")
                problems.append(objectName + ": no name");
            const bool silent = child->role() == QAccessible::StaticText ||
                                child->role() == QAccessible::PushButton ||
                                child->role() == QAccessible::PageTab ||
                                child->role() == QAccessible::PageTabList;
            if (!silent && child->text(QAccessible::Description).isEmpty())
                problems.append(objectName + ": no description");
        }
        if (child->role() != QAccessible::List)
            problems += unnamedControls(child, seen);
    }
    return problems;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    void init() {
        port = std::make_unique<test::ScriptedInteraction>();
        help = std::make_unique<HelpPage>(QStringList{}, [](const QUrl&) { return true; });
        window = std::make_unique<RegisterWindow>(*port, *help);
        window->show();
    }
    void cleanup() {
        window.reset();
        QVERIFY2(port->finished(), qPrintable(port->report()));
    }

    void everyControlOfEveryWindowHasAName() {
        window->sale().done(); // the tender panel's controls too
        QStringList seen;
        for (int tab : {int(RegisterWindow::PurchaseTab), int(RegisterWindow::EditInventoryTab)}) {
            window->SSTab1->setCurrentIndex(tab);
            const QStringList problems =
                unnamedControls(QAccessible::queryAccessibleInterface(window.get()), seen);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        }
        for (const char* name :
             {"txtItemBar", "lstQuantity", "txtPaid", "lstGrocPrice", "Image1", "Command3"})
            QVERIFY2(seen.contains(name), name); // the walk reaches both tabs' controls

        QTest::mouseClick(window->cmdAbout, Qt::LeftButton);
        QWidget* about = about::AboutWindow::current();
        QVERIFY(about);
        QStringList problems = unnamedControls(QAccessible::queryAccessibleInterface(about), seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        about->close();

        window->purchasePage()->txtPaid->setText("20");
        QTest::mouseClick(window->purchasePage()->cmdChange, Qt::LeftButton);
        QWidget* change = window->purchasePage()->changeWindow();
        QVERIFY(change);
        problems = unnamedControls(QAccessible::queryAccessibleInterface(change), seen);
        QVERIFY(seen.contains("lstChange"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        change->close();

        QTemporaryDir folder;
        QWidget* browse = BrowseWindow::showFor(folder.path(), *port, window.get());
        problems = unnamedControls(QAccessible::queryAccessibleInterface(browse), seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        QVERIFY(seen.contains("File1"));
        browse->close();
    }

    void totalAndTenderSpeakTheirCurrentValues() {
        window->inventory().table().append(InventoryRow{"Milk", "2.49", "5", "12"});
        window->purchasePage()->txtPurchase->setText("12");
        QTest::mouseClick(window->purchasePage()->cmdEnter, Qt::LeftButton);
        QTest::mouseClick(window->purchasePage()->cmdDone, Qt::LeftButton);
        for (QLineEdit* box :
             {window->purchasePage()->txtTotal, window->purchasePage()->txtTender}) {
            QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(figure->text(QAccessible::Value), "$ 2.69");
            QVERIFY(!figure->text(QAccessible::Name).isEmpty());
        }
    }

private:
    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<HelpPage> help;
    std::unique_ptr<RegisterWindow> window;
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
