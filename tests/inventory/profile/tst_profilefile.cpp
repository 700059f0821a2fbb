// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestFiles.h"
#include "profile/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

using tillwick::files::FileSystem;
using tillwick::profile::ProfileFile;
using tillwick::test::contents;
using tillwick::test::put;

namespace {

// The steps of replacing a file, in the order they happen.
enum class Step {
    // Each step is failed by one overridden call of FailingFileSystem, except the two flushes,
    // which share syncFile and are told apart by how many times it has been called.
    CheckAccess,
    CreateTemporary,
    SetMode,
    Write,
    SyncFile,
    Close,
    Rename,
    OpenFolder,
    SyncFolder
};

// The real file system, but one step fails with the given error.
class FailingFileSystem : public FileSystem {
public:
    // Only the step given here fails, with the given error in errno; every other call goes to the
    // real file system unchanged.
    FailingFileSystem(Step step, int error)
        : step_(step)
        , error_(error) {}

    // Only an open with O_DIRECTORY counts as opening the folder, so opening the profile or its
    // temporary always goes through even when OpenFolder is the failing step.
    int openFile(const char* path, int flags, mode_t mode) override {
        return (flags & O_DIRECTORY) && fails(Step::OpenFolder)
                   ? -1
                   : FileSystem::openFile(path, flags, mode);
    }
    int checkAccess(const char* path, int mode) override {
        return fails(Step::CheckAccess) ? -1 : FileSystem::checkAccess(path, mode);
    }
    // Each call passes at most 4 bytes on, so any document longer than that needs several calls.
    // When Write is the failing step the first call still writes, and each later call returns -1
    // with errno set to the row's error.
    ssize_t writeSome(int fd, const void* data, size_t size) override {
        // Part of the file reaches the disk before it fills up.
        if (step_ == Step::Write && written_ > 0)
            return fails(Step::Write) ? -1 : 0;
        // Counts calls, not bytes; only whether it is above zero matters.
        written_ += 1;
        return FileSystem::writeSome(fd, data, std::min<size_t>(size, 4));
    }
    // The descriptor is kept so that closeFile can fail the temporary's close alone and let the
    // folder's descriptor close normally.
    int createTemporary(char* nameTemplate, int suffixLength) override {
        if (fails(Step::CreateTemporary))
            return -1;
        temporaryFd_ = FileSystem::createTemporary(nameTemplate, suffixLength);
        return temporaryFd_;
    }
    int setMode(int fd, mode_t mode) override {
        return fails(Step::SetMode) ? -1 : FileSystem::setMode(fd, mode);
    }
    // The first call is taken as the flush of the temporary file and every later call as the flush
    // of the folder. Example: syncs_ 1 gives SyncFile, syncs_ 2 gives SyncFolder.
    int syncFile(int fd) override {
        ++syncs_;
        const Step step = syncs_ == 1 ? Step::SyncFile : Step::SyncFolder;
        return fails(step) ? -1 : FileSystem::syncFile(fd);
    }
    // The real close always runs before a failure is reported, so no descriptor is left open
    // whichever row runs.
    int closeFile(int fd) override {
        const int result = FileSystem::closeFile(fd); // the descriptor is gone either way
        return fd == temporaryFd_ && fails(Step::Close) ? -1 : result;
    }
    int renameFile(const char* from, const char* to) override {
        return fails(Step::Rename) ? -1 : FileSystem::renameFile(from, to);
    }

private:
    // errno is set before returning, so the error text ProfileFile builds from errno holds the
    // row's error.
    bool fails(Step step) {
        if (step != step_)
            return false;
        errno = error_;
        return true;
    }

    Step step_;
    int error_;
    int written_ = 0;
    int syncs_ = 0;
    // Stays -1 until a temporary has been created, so closeFile fails no other descriptor before
    // then.
    int temporaryFd_ = -1;
};

// The real file system, but the first temporary file is removed as soon as it is made, as
// another save cleaning up would if it came upon it before it was locked.
class RemovedBeforeLocked : public FileSystem {
public:
    // The template is filled in by the real call, so removeFile gets the name of the file just
    // made while its descriptor stays open. The test expects created to be 2, so the save must
    // notice and make a second temporary.
    int createTemporary(char* nameTemplate, int suffixLength) override {
        const int fd = FileSystem::createTemporary(nameTemplate, suffixLength);
        // The && stops before ++created when creation fails, so created counts only temporaries
        // actually made.
        if (fd >= 0 && ++created == 1)
            FileSystem::removeFile(nameTemplate);
        return fd;
    }
    int created = 0;
};

// The real file system, but just before the temporary file takes the file's name (written and
// closed) another save of the file runs to its end, as another instance of the program might.
class SavedMeanwhile : public FileSystem {
public:
    explicit SavedMeanwhile(QString path)
        : path_(std::move(path)) {}
    // The other save uses a ProfileFile on the real file system, so its own rename does not come
    // back here. It reads, sets Tax to 6 and writes to its end before this save's rename runs.
    int renameFile(const char* from, const char* to) override {
        if (!otherSaved) {
            ProfileFile other(path_);
            // otherSaved is true only if all three steps succeed; if one fails, the next rename
            // tries the other save again.
            otherSaved = other.read() == ProfileFile::Status::Read &&
                         other.document().setValue(u"Tax", u"Tax", u"6") && other.write();
        }
        // This rename comes after the other save's, so this save's content is what the file ends
        // up holding.
        return FileSystem::renameFile(from, to);
    }
    bool otherSaved = false;

private:
    QString path_;
};

} // namespace

// Lets QTest data columns hold a Step.
Q_DECLARE_METATYPE(Step)

class TestProfileFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsWhatIsThere();
    void refusesWhatIsNotAFile();
    void createsAMissingFile();
    void replacesAFileKeepingItsPermissions();
    void followsAChainOfSymbolicLinks();
    void refusesLinksThatLoopOrRunOn_data();
    void refusesLinksThatLoopOrRunOn();
    void failedStepLeavesTheOldFileAndNoTemporary_data();
    void failedStepLeavesTheOldFileAndNoTemporary();
    void fullDiskLeavesTheOldFileAndNoTemporary();
    void removesOnlyItsOwnStaleTemporaries();
    void temporaryRemovedBeforeItIsLockedIsMadeAgain();
    void saveUnderWayKeepsItsTemporary();

private:
    // Hidden entries are listed so that dot-prefixed temporaries left in the folder show up in the
    // comparisons.
    QStringList folderEntries() const {
        return QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QString path() const { return dir_->filePath(QStringLiteral("inven.dat")); }

    // Made anew in init for each test function and removed, with everything in it, in cleanup.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestProfileFile::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestProfileFile::cleanup() {
    dir_.reset();
}

// A missing file is not an error: the status is Missing and the document has no bytes at all.
void TestProfileFile::readsWhatIsThere() {
    put(path(), "[Tax]\r\nTax=8\r\n");
    ProfileFile file(path());
    QCOMPARE(file.read(), ProfileFile::Status::Read);
    QCOMPARE(file.document().value(u"Tax", u"Tax"), std::optional<QString>("8"));

    ProfileFile absent(dir_->filePath(QStringLiteral("absent.dat")));
    QCOMPARE(absent.read(), ProfileFile::Status::Missing);
    QCOMPARE(absent.document().toBytes(), QByteArray());
}

// A folder, a FIFO and a file over the size limit all read as Unreadable, and the errors for the
// folder and the size limit say why.
void TestProfileFile::refusesWhatIsNotAFile() {
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("inven.dat")));
    ProfileFile folder(path());
    QCOMPARE(folder.read(), ProfileFile::Status::Unreadable);
    QVERIFY2(folder.errorString().contains(QStringLiteral("folder")),
             qPrintable(folder.errorString()));
    QVERIFY(folder.document().setValue(u"A", u"k", u"1"));
    // The save is refused and leaves the folder as it was, with no temporary beside it.
    QVERIFY(!folder.write());
    QVERIFY(QFileInfo(path()).isDir());
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("inven.dat")});

    // Opening a FIFO for reading blocks until a writer comes, so this read returning at all is
    // part of what is tested.
    QVERIFY(::mkfifo(qPrintable(dir_->filePath(QStringLiteral("pipe"))), 0600) == 0);
    ProfileFile pipe(dir_->filePath(QStringLiteral("pipe")));
    QCOMPARE(pipe.read(), ProfileFile::Status::Unreadable); // and does not wait for a writer

    QFile huge(dir_->filePath(QStringLiteral("huge.dat")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // One byte over the limit is enough to be refused.
    QVERIFY(huge.resize(ProfileFile::MaxFileBytes + 1)); // sparse: takes no room on disk
    huge.close();
    ProfileFile tooLarge(huge.fileName());
    QCOMPARE(tooLarge.read(), ProfileFile::Status::Unreadable);
    QVERIFY2(tooLarge.errorString().contains(QStringLiteral("too large")),
             qPrintable(tooLarge.errorString()));
}

// A file made from nothing gets CR LF line ends.
void TestProfileFile::createsAMissingFile() {
    ProfileFile file(path());
    QCOMPARE(file.read(), ProfileFile::Status::Missing);
    QVERIFY(file.document().setValue(u"ListCount", u"ListCount", u"0"));
    QVERIFY2(file.write(), qPrintable(file.errorString()));
    QCOMPARE(contents(path()), QByteArray("[ListCount]\r\nListCount=0\r\n"));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("inven.dat")});
}

void TestProfileFile::replacesAFileKeepingItsPermissions() {
    // The file has LF line ends and a comment line; after the save only the changed line carries
    // CR LF, and the comment and the other lines stay as they were.
    put(path(), "; mine\n[Tax]\nTax=8\n");
    // ReadOwner, WriteOwner and ReadGroup together are mode 0640, which the replacement must keep.
    QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ProfileFile file(path());
    QCOMPARE(file.read(), ProfileFile::Status::Read);
    QVERIFY(file.document().setValue(u"Tax", u"Tax", u"7.5"));
    QVERIFY2(file.write(), qPrintable(file.errorString()));
    QCOMPARE(contents(path()), QByteArray("; mine\n[Tax]\nTax=7.5\r\n"));
    struct stat status {};
    QCOMPARE(::stat(qPrintable(path()), &status), 0);
    // The mask drops the file-type bits and keeps the permission, setuid, setgid and sticky bits.
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("inven.dat")});
}

// inven.dat -> sub/mid.dat -> ../elsewhere/real.dat: each link's target is taken from the
// folder the link lies in, the file at the end is replaced and both links stay links.
void TestProfileFile::followsAChainOfSymbolicLinks() {
    const QDir dir(dir_->path());
    QVERIFY(dir.mkdir(QStringLiteral("sub")) && dir.mkdir(QStringLiteral("elsewhere")));
    const QString mid = dir.filePath(QStringLiteral("sub/mid.dat"));
    const QString real = dir.filePath(QStringLiteral("elsewhere/real.dat"));
    put(real, "[Tax]\nTax=8\n");
    QCOMPARE(::symlink("../elsewhere/real.dat", qPrintable(mid)), 0);
    QCOMPARE(::symlink("sub/mid.dat", qPrintable(path())), 0);

    ProfileFile file(path());
    QCOMPARE(file.read(), ProfileFile::Status::Read);
    QVERIFY(file.document().setValue(u"Tax", u"Tax", u"9"));
    QVERIFY2(file.write(), qPrintable(file.errorString()));
    // QFileInfo gives the target as an absolute path, so the relative "sub/mid.dat" compares equal
    // to mid.
    QCOMPARE(QFileInfo(path()).symLinkTarget(), mid);
    QCOMPARE(QFileInfo(mid).symLinkTarget(), real);
    QCOMPARE(contents(real), QByteArray("[Tax]\nTax=9\r\n"));
    // Only real.dat is left in its folder, so no temporary stays behind next to the file at the
    // end of the chain.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("elsewhere"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("real.dat")});

    // A link that leads nowhere yet: the save creates the file it names.
    QVERIFY(QFile::remove(real));
    // The second save writes the document again without another read, through the same two links.
    QVERIFY2(file.write(), qPrintable(file.errorString()));
    QVERIFY(QFileInfo(mid).isSymLink());
    QCOMPARE(contents(real), QByteArray("[Tax]\nTax=9\r\n"));
}

void TestProfileFile::refusesLinksThatLoopOrRunOn_data() {
    // Each row builds a chain of links in the test folder; end names what the last link points to,
    // which is a link of the chain itself for the loop rows.
    QTest::addColumn<QStringList>("links"); // each name links to the next; the last to `end`
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("why");
    QTest::newRow("robustness: a link to itself") << QStringList{"inven.dat"} << "inven.dat"
                                                  << "loop";
    QTest::newRow("robustness: a loop of three links")
        << QStringList{"inven.dat", "a.dat", "b.dat"} << "inven.dat"
        << "loop";
    QTest::newRow("robustness: a loop that starts further on")
        << QStringList{"inven.dat", "a.dat", "b.dat"} << "a.dat"
        << "loop";
    QStringList chain{"inven.dat"};
    // inven.dat and link1 to link40 make 41 links, each to the next, before real.dat; that is one
    // link more than the 40 the error text names.
    for (int i = 1; i <= 40; ++i)
        chain << QStringLiteral("link%1").arg(i);
    QTest::newRow("robustness: 41 links before the file") << chain << "real.dat"
                                                          << "more than 40 symbolic links";
}

// A load or a save through such links says why; the save changes nothing.
void TestProfileFile::refusesLinksThatLoopOrRunOn() {
    QFETCH(QStringList, links);
    QFETCH(QString, end);
    QFETCH(QString, why);
    put(dir_->filePath(QStringLiteral("real.dat")), "[Tax]\nTax=8\n");
    for (qsizetype i = 0; i < links.size(); ++i) {
        // Targets are bare names, so each resolves in the folder the link lies in.
        const QString to = i + 1 < links.size() ? links[i + 1] : end;
        QCOMPARE(::symlink(qPrintable(to), qPrintable(dir_->filePath(links[i]))), 0);
    }
    // The folder's listing before the save is compared afterwards, so any temporary left behind
    // would show up.
    QStringList before = folderEntries();

    ProfileFile file(path());
    QCOMPARE(file.read(), ProfileFile::Status::Unreadable);
    QVERIFY2(file.errorString().contains(why), qPrintable(file.errorString()));
    QVERIFY(file.document().setValue(u"Tax", u"Tax", u"9"));
    QVERIFY(!file.write());
    QVERIFY2(file.errorString().contains(why), qPrintable(file.errorString()));
    // A refused save leaves no temporary behind, and neither the links nor the file they lead to
    // change.
    QCOMPARE(folderEntries(), before);
    QCOMPARE(contents(dir_->filePath(QStringLiteral("real.dat"))), QByteArray("[Tax]\nTax=8\n"));
    for (const QString& link : links)
        QVERIFY(QFileInfo(dir_->filePath(link)).isSymLink());
}

void TestProfileFile::failedStepLeavesTheOldFileAndNoTemporary_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("error");
    // replaced is true only for the two steps that come after the rename, when the new file is
    // already in place.
    QTest::addColumn<bool>("replaced");
    QTest::newRow("robustness: the file system is mounted read-only")
        << Step::CheckAccess << EROFS << false;
    QTest::newRow("robustness: folder cannot be written")
        << Step::CreateTemporary << EACCES << false;
    QTest::newRow("robustness: permissions cannot be set") << Step::SetMode << EPERM << false;
    QTest::newRow("robustness: disk full while writing") << Step::Write << ENOSPC << false;
    // Error 0 is a failed write whose errno names no error.
    QTest::newRow("robustness: disk full, write returns nothing") << Step::Write << 0 << false;
    QTest::newRow("robustness: flush of the file fails") << Step::SyncFile << EIO << false;
    QTest::newRow("robustness: closing the file fails") << Step::Close << EIO << false;
    QTest::newRow("robustness: rename fails") << Step::Rename << EXDEV << false;
    // Opening the folder and flushing it come after the rename, so in these two rows the file is
    // already replaced.
    QTest::newRow("robustness: folder cannot be opened for its flush")
        << Step::OpenFolder << EMFILE << true;
    QTest::newRow("robustness: flush of the folder fails") << Step::SyncFolder << EIO << true;
}

void TestProfileFile::failedStepLeavesTheOldFileAndNoTemporary() {
    QFETCH(Step, step);
    QFETCH(int, error);
    QFETCH(bool, replaced);

    const QByteArray old = "[Tax]\r\nTax=8\r\n";
    put(path(), old);
    FailingFileSystem failing(step, error);
    ProfileFile file(path(), failing);
    QCOMPARE(file.read(), ProfileFile::Status::Read);
    // The two changes make the document much longer than 4 bytes, so FailingFileSystem::writeSome
    // is called several times and a Write failure falls in the middle of the writing.
    QVERIFY(file.document().setValue(u"Tax", u"Tax", u"7"));
    QVERIFY(file.document().setValue(u"ListCount", u"ListCount", u"0"));

    QVERIFY(!file.write());
    QVERIFY(!file.errorString().isEmpty());
    // After the rename the new file is in place, but a save whose folder did not reach the
    // disk is not reported as done.
    QCOMPARE(contents(path()), replaced ? file.document().toBytes() : old);
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("inven.dat")});
}

// A real write beyond the process's file size limit, as on a full disk.
void TestProfileFile::fullDiskLeavesTheOldFileAndNoTemporary() {
    const QByteArray old = "[Tax]\r\nTax=8\r\n";
    put(path(), old);
    ProfileFile file(path());
    QCOMPARE(file.read(), ProfileFile::Status::Read);
    // 5000 digits put the document well over the 1024-byte limit set below.
    QVERIFY(file.document().setValue(u"Tax", u"Tax", QString(5000, u'9')));

    struct rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG instead of ending the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so the saved limits can be put back after the write.
    small.rlim_cur = 1024;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = file.write();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    // qt_error_string gives the system's text for EFBIG, which the save's error text must include.
    QVERIFY2(file.errorString().contains(qt_error_string(EFBIG)), qPrintable(file.errorString()));
    QCOMPARE(contents(path()), old);
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("inven.dat")});
}

// Left by interrupted saves of inven.dat: files named ".inven.dat.tillwick-", six letters or
// digits and ".tmp", owned by this user and not locked. Everything else stays: the user's own
// files, however much their names look like temporaries (those of earlier versions of this
// program among them), other kinds of files, another user's file and the temporary of a save
// under way, which holds it locked.
void TestProfileFile::removesOnlyItsOwnStaleTemporaries() {
    put(path(), "[Tax]\r\nTax=8\r\n");
    // Both names have exactly six letters or digits between the prefix and ".tmp", in mixed case.
    const QStringList stale = {".inven.dat.tillwick-AbC123.tmp", ".inven.dat.tillwick-zz9ZZ9.tmp"};
    // The first entry is the profile itself, already written above, so only the rest are created
    // below. The others differ from a temporary's name by the length or characters of the middle
    // part, a missing or extended ".tmp", another file's name or a missing leading dot; under1 has
    // the right name but is locked below.
    QStringList kept = {"inven.dat",
                        ".inven.dat.backup",
                        ".inven.dat.Monday",
                        ".inven.dat.AbC123",
                        ".inven.dat.tillwick-AbC12.tmp",
                        ".inven.dat.tillwick-AbC1234.tmp",
                        ".inven.dat.tillwick-AbC-23.tmp",
                        ".inven.dat.tillwick-AbC123",
                        ".inven.dat.tillwick-AbC123.tmp~",
                        ".other.dat.tillwick-AbC123.tmp",
                        "inven.dat.tillwick-AbC123.tmp",
                        ".inven.dat.tillwick-under1.tmp"};
    for (const QString& name : stale + kept.mid(1))
        put(dir_->filePath(name), "[Tax]\r\nTax=5\r\n");
    // A folder with a temporary's name is not a file and must be left.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral(".inven.dat.tillwick-Folder.tmp")));
    // A symbolic link with a temporary's name is left as well, and so is the file it points to.
    QVERIFY(QFile::link(dir_->filePath(QStringLiteral(".inven.dat.backup")),
                        dir_->filePath(QStringLiteral(".inven.dat.tillwick-Link12.tmp"))));
    kept << ".inven.dat.tillwick-Folder.tmp"
         << ".inven.dat.tillwick-Link12.tmp";
    // Only root can give a file to another user, so this case only runs as root.
    if (::geteuid() == 0) {
        const QString theirs = dir_->filePath(QStringLiteral(".inven.dat.tillwick-theirs.tmp"));
        put(theirs, "");
        // Gives the file to another user and group id, which is not the id of the user running the
        // save.
        QCOMPARE(::chown(qPrintable(theirs), 65534, 65534), 0);
        kept << ".inven.dat.tillwick-theirs.tmp";
    }
    QFile underWay(dir_->filePath(QStringLiteral(".inven.dat.tillwick-under1.tmp")));
    QVERIFY(underWay.open(QIODevice::ReadOnly));
    // flock locks belong to the open file description, so the save's own lock on a descriptor of
    // its own conflicts with this one even in the same process. The lock holds until underWay is
    // closed at the end of the function.
    QCOMPARE(::flock(underWay.handle(), LOCK_EX | LOCK_NB), 0);

    ProfileFile file(path());
    QCOMPARE(file.read(), ProfileFile::Status::Read);
    QVERIFY(file.document().setValue(u"Tax", u"Tax", u"7"));
    QVERIFY2(file.write(), qPrintable(file.errorString()));
    // Both lists are sorted because the folder listing and the list above are in different orders.
    QStringList entries = folderEntries();
    entries.sort();
    kept.sort();
    QCOMPARE(entries, kept);
    QCOMPARE(contents(path()), QByteArray("[Tax]\r\nTax=7\r\n"));
}

// The first temporary is removed as soon as it is made; the save still succeeds, a second
// temporary is made, and nothing is left but the profile.
void TestProfileFile::temporaryRemovedBeforeItIsLockedIsMadeAgain() {
    put(path(), "[Tax]\r\nTax=8\r\n");
    RemovedBeforeLocked racing;
    ProfileFile file(path(), racing);
    QCOMPARE(file.read(), ProfileFile::Status::Read);
    QVERIFY(file.document().setValue(u"Tax", u"Tax", u"7"));
    QVERIFY2(file.write(), qPrintable(file.errorString()));
    QCOMPARE(racing.created, 2);
    QCOMPARE(contents(path()), QByteArray("[Tax]\r\nTax=7\r\n"));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("inven.dat")});
}

// The other save finds this one's temporary, locked, and leaves it; the later rename wins.
void TestProfileFile::saveUnderWayKeepsItsTemporary() {
    put(path(), "[Tax]\r\nTax=8\r\n");
    SavedMeanwhile meanwhile(path());
    ProfileFile file(path(), meanwhile);
    QCOMPARE(file.read(), ProfileFile::Status::Read);
    QVERIFY(file.document().setValue(u"Tax", u"Tax", u"7"));
    QVERIFY2(file.write(), qPrintable(file.errorString()));
    QVERIFY(meanwhile.otherSaved);
    QCOMPARE(contents(path()), QByteArray("[Tax]\r\nTax=7\r\n"));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("inven.dat")});
}

// No QApplication is made; these file tests use no widgets.
QTEST_APPLESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
