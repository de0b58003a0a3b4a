/*
 * Checks which folder holds the program's files, the executable's own or the user's data folder,
 * and then plays a first run in the data folder. ChooseProgramFolder picks from facts handed to it
 * and creates nothing; MakeProgramFolder has to make the chosen folder before a game is built on
 * it.
 */
#include "support/FakePluginLibrary.h"
#include "support/HostRig.h"
#include "support/RecordingView.h"
#include "support/TestFiles.h"

#include "files/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

namespace {

// A row names its answer this way because the real paths lie in a temporary folder that differs
// for each row.
enum class Picks { ExecutableFolder, DataFolder };

// An executable's folder, a build folder and a data folder, side by side.
struct Folders {
    QTemporaryDir root;
    QString Path(const char* name) const { return root.filePath(QLatin1String(name)); }
    QString Executable() const { return Path("bin"); }
    QString Data() const { return Path("data/quorvel"); }

    void MakeExecutableFolder(bool withSettings) const {
        QVERIFY(QDir().mkpath(Executable()));
        // The file is empty: for the choice it matters that it exists, not what it says.
        if (withSettings)
            WriteFile(QDir(Executable()).filePath(QStringLiteral("quorvel.ini")), {});
    }

    ProgramFolderFacts Facts(const QString& buildFolder, bool writable) const {
        // The answer about writing comes from the row and ignores the path, so a read-only folder
        // needs no change of permissions on disk.
        return {Executable(), buildFolder, Data(), [writable](const QString&) { return writable; }};
    }
};

} // namespace

class tst_ProgramFolder : public QObject, public HostRig {
    Q_OBJECT

    RecordingView view;
    FakePluginLibrary library;

private slots:
    void init() {
        view = RecordingView{};
        library = FakePluginLibrary{};
        Build(library, view);
    }

    void rule_data() {
        QTest::addColumn<bool>("withSettings");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("build");
        QTest::addColumn<Picks>("picks");
        // The build column: "bin" is the executable's own folder, "link" a
        // symbolic link to it, "other" a build elsewhere, empty for none.
        QTest::newRow("writable folder with quorvel.ini")
            << true << true << QString() << Picks::ExecutableFolder;
        // A match with the build folder decides by itself, with or without quorvel.ini and even if
        // the folder cannot be written. Otherwise the executable's folder needs both the file and
        // write access; lacking either, the data folder is picked.
        QTest::newRow("build folder without quorvel.ini")
            << false << true << QStringLiteral("bin") << Picks::ExecutableFolder;
        QTest::newRow("build folder that cannot be written")
            << false << false << QStringLiteral("bin") << Picks::ExecutableFolder;
        // The two paths differ as text and name the same folder, so links have to be resolved
        // before the comparison.
        QTest::newRow("build folder reached through a link")
            << false << true << QStringLiteral("link") << Picks::ExecutableFolder;
        QTest::newRow("read-only folder without quorvel.ini")
            << false << false << QString() << Picks::DataFolder;
        QTest::newRow("read-only folder with quorvel.ini")
            << true << false << QString() << Picks::DataFolder;
        QTest::newRow("writable folder without quorvel.ini")
            << false << true << QString() << Picks::DataFolder;
        QTest::newRow("another build's folder")
            << false << true << QStringLiteral("other") << Picks::DataFolder;
    }

    void rule() {
        QFETCH(bool, withSettings);
        QFETCH(bool, writable);
        QFETCH(QString, build);
        QFETCH(Picks, picks);
        Folders folders;
        folders.MakeExecutableFolder(withSettings);
        // The folder "other" really exists, so its row fails to match because it is a different
        // folder and not because it is absent.
        QVERIFY(QDir().mkpath(folders.Path("other")));
        QVERIFY(QFile::link(folders.Executable(), folders.Path("link")));
        // An empty name must stay an empty path. Path("") would give the temporary root, a real
        // folder, and the rows without a build would test something else.
        const QString buildFolder =
            build.isEmpty() ? QString() : folders.Path(build.toLatin1().constData());

        const QString chosen = ChooseProgramFolder(folders.Facts(buildFolder, writable));
        QCOMPARE(chosen, picks == Picks::ExecutableFolder ? folders.Executable() : folders.Data());
    }

    void freshStartInTheDataFolderWritesTheWholeSettingsFile() {
        Folders folders;
        folders.MakeExecutableFolder(false);
        const QString chosen = ChooseProgramFolder(folders.Facts(QString(), false));
        QCOMPARE(chosen, folders.Data());
        // The choice alone leaves no trace on disk.
        QVERIFY(!QFileInfo::exists(chosen));

        MakeProgramFolder(chosen);
        QVERIFY(QFileInfo(chosen).isDir());
        // Replaces the game that init built, so that Load and Unload work in the chosen folder.
        NewGame(view, chosen);
        QCOMPARE(game->Load(), GameHost::LoadResult::Running);
        // The place goes into the settings file, so it has to agree with the one in fresh-run.ini.
        view.placeTwips = QPoint(1200, 900);
        game->Unload();

        QCOMPARE(ReadFile(QDir(chosen).filePath(QStringLiteral("quorvel.ini"))),
                 ReadFile(QStringLiteral(QUORVEL_FILES_DATA "/fresh-run.ini")));
        QVERIFY(
            !QFileInfo::exists(QDir(folders.Executable()).filePath(QStringLiteral("quorvel.ini"))));
    }
};

QTEST_GUILESS_MAIN(tst_ProgramFolder)
#include "tst_programfolder.moc"
