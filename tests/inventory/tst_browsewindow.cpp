// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "inventory/view/BrowseWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace tillwick;

class TestBrowseWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void laidOutAsDesigned();
    void listsTheFileNamesSorted();
    void listsFilesAndLinksToFilesAsTheFolderListingDoes();
    void showsFilesAsTheyAppear();
    void existsAtMostOnce();

private:
    // Opening for writing makes an empty file, and the QFile closes it when it goes out of scope.
    void touch(const QString& name) {
        QFile file(dir_->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Only visible top-level BrowseWindows count, so the windows made by showFor can be found and
    // counted.
    QList<BrowseWindow*> openWindows() const {
        QList<BrowseWindow*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<BrowseWindow*>(widget); window && window->isVisible())
                windows << window;
        return windows;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<test::ScriptedInteraction> port_;
};

// A new ScriptedInteraction for each test; cleanup checks that it has finished.
void TestBrowseWindow::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    port_ = std::make_unique<test::ScriptedInteraction>();
}

// Windows from showFor are closed and waited for, while events are processed, before the
// ScriptedInteraction they were given is checked and destroyed.
void TestBrowseWindow::cleanup() {
    for (BrowseWindow* window : openWindows())
        window->close();
    QTRY_VERIFY(openWindows().isEmpty());
    QVERIFY2(port_->finished(), qPrintable(port_->report()));
    port_.reset();
    dir_.reset();
}

void TestBrowseWindow::laidOutAsDesigned() {
    BrowseWindow window(dir_->path(), *port_);
    QCOMPARE(window.objectName(), QStringLiteral("frmLoad"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Browse"));
    // With the minimum and maximum the same, the window cannot be resized.
    QCOMPARE(window.minimumSize(), QSize(134, 356)); // 2010 x 5340 twips
    QCOMPARE(window.maximumSize(), QSize(134, 356));
    QVERIFY(
        !(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    // Finds the list by its object name, File1.
    auto* list = test::control<QListView>(&window, "File1");
    QCOMPARE(list->geometry(), QRect(0, 0, 137, 357)); // 2055 x 5355 twips
}

// Names are sorted without regard to case, so "apple" comes before "Bakesale.inv"; the hidden file
// and the folder are left out.
void TestBrowseWindow::listsTheFileNamesSorted() {
    for (const char* name : {"zeta.inv", "Bakesale.inv", "inven.dat", "apple"})
        touch(QString::fromLatin1(name));
    touch(QStringLiteral(".inven.dat.Ab12Cd")); // a save in progress
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("a folder")));

    BrowseWindow window(dir_->path(), *port_);
    const QStringList expected = {"apple", "Bakesale.inv", "inven.dat", "zeta.inv"};
    QCOMPARE(window.fileNames(), expected);
    auto* list = test::control<QListView>(&window, "File1");
    QCOMPARE(list->model()->rowCount(), 4);
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Bakesale.inv"));

    // Picking a name does nothing.
    list->setCurrentIndex(list->model()->index(2, 0));
    QCOMPARE(window.fileNames(), expected);
}

// Of the links, only the one to a regular file is listed; the link to a folder, the broken link,
// the FIFO and the folder itself are not.
void TestBrowseWindow::listsFilesAndLinksToFilesAsTheFolderListingDoes() {
    const QDir dir(dir_->path());
    for (const char* name : {"Zoo", "apfel.inv", "\u00C4pfel.inv", "\u00E9clair", "Eclair 2",
                             "10.inv", "9.inv", "_under"})
        touch(QString::fromUtf8(name));
    QVERIFY(dir.mkdir(QStringLiteral("folder")));
    QVERIFY(QFile::link(dir.filePath("Zoo"), dir.filePath("link to zoo")));
    QVERIFY(QFile::link(dir.filePath("folder"), dir.filePath("link to folder")));
    QVERIFY(QFile::link(dir.filePath("missing"), dir.filePath("broken link")));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600) == 0);

    // Digits and "_" sort before letters and "10" before "9", one character at a time; the
    // accented names come after "z" once lowered.
    BrowseWindow window(dir_->path(), *port_);
    // In the order of the names in lower case, character by character.
    const QStringList expected = {"10.inv",    "9.inv",          "_under",
                                  "apfel.inv", "Eclair 2",       "link to zoo",
                                  "Zoo",       "\u00C4pfel.inv", "\u00E9clair"};
    QCOMPARE(window.fileNames(), expected);
    // The list must match what QDir gives for files sorted by name without regard to case.
    QCOMPARE(window.fileNames(),
             dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

// showFor gives a window that follows the folder; QTRY waits, processing events, until new and
// removed files show in its list.
void TestBrowseWindow::showsFilesAsTheyAppear() {
    touch(QStringLiteral("b.inv"));
    BrowseWindow* window = BrowseWindow::showFor(dir_->path(), *port_);
    QCOMPARE(window->fileNames(), QStringList{QStringLiteral("b.inv")});
    touch(QStringLiteral("a.inv"));
    QTRY_COMPARE(window->fileNames(), (QStringList{"a.inv", "b.inv"}));
    QVERIFY(QFile::remove(dir_->filePath(QStringLiteral("b.inv"))));
    QTRY_COMPARE(window->fileNames(), QStringList{QStringLiteral("a.inv")});
}

// showFor makes the folder if it is missing and returns the same window while one is open.
void TestBrowseWindow::existsAtMostOnce() {
    // The folder is made when the window first needs it.
    const QString folder = dir_->filePath(QStringLiteral("Tillwick"));
    BrowseWindow* first = BrowseWindow::showFor(folder, *port_);
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(first->isVisible());
    BrowseWindow* again = BrowseWindow::showFor(folder, *port_);
    QCOMPARE(again, first);
    QCOMPARE(openWindows().size(), 1);

    // Closed by its close box, it goes; the next one is new.
    QPointer<BrowseWindow> closed = first;
    first->close();
    // The QPointer turns null only once the closed window has been destroyed.
    QTRY_VERIFY(closed.isNull());
    BrowseWindow* next = BrowseWindow::showFor(folder, *port_);
    QVERIFY(next->isVisible());
    QCOMPARE(openWindows().size(), 1);
}

// Widgets need a QApplication, so QTEST_MAIN is used here rather than the appless form.
QTEST_MAIN(TestBrowseWindow)
#include "tst_browsewindow.moc"
