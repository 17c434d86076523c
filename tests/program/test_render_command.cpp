// The command-line renderer, run as the program itself with no display in its environment.
#include "animation/RenderLock.h"
#include "support/Files.h"
#include "support/TileServer.h"

#include <QtTest>
#include <csignal>

namespace {
struct Run {
    int code = -1;
    QString out, err;
};

// The program (one level above the tests) run in the source tree, on a pseudo-terminal from
// util-linux's script when `terminal` is set.
Run pathwright(const QStringList& args, bool terminal = false, const QString& cwd = SOURCE_DIR) {
    const QString program = QCoreApplication::applicationDirPath() + "/../pathwright";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(var);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(cwd);
    if (terminal)
        p.start("/usr/bin/script", {"-qec", "'" + program + "' '" + args.join("' '") + "'", "/dev/null"});
    else
        p.start(program, args);
    if (!p.waitForFinished(120000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}
// True once process `pid` holds a file open in `dir` besides the render lock: the video, which
// has no name until it is complete.
bool writesInto(qint64 pid, const QString& dir) {
    const QString fds = QString("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = QFileInfo(fds + "/" + fd).symLinkTarget();
        if (target.startsWith(dir + "/") && !target.endsWith(".lock") && !target.endsWith(".wsr"))
            return true;
    }
    return false;
}
} // namespace

class TestRenderCommand : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    const QString harbour = "examples/harbour/harbour.wsr";
    TileServer server, refusing; // the second answers 404 to everything

  private slots:
    void answers_data() {
        refusing.answer(TileAnswer{0, 404});
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says"); // in standard output or standard error
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--render <PROJECT.wsr>";
        QTest::newRow("no project value") << QStringList{"--render"} << 1 << "Missing value";
        QTest::newRow("stray argument") << QStringList{"--render", "a.wsr", "b"} << 1 << "usage";
        QTest::newRow("unknown option") << QStringList{"--render", "a.wsr", "--fast"} << 1 << "fast";
        QTest::newRow("missing project") << QStringList{"--render", "no/such.wsr"} << 2 << "no/such.wsr";
        QTest::newRow("unknown format")
            << QStringList{"--render", harbour, "--format", "8k"} << 1 << "the formats are";
        QTest::newRow("rate not listed")
            << QStringList{"--render", harbour, "--fps", "31"} << 1 << "23.976, 24, 25";
        QTest::newRow("odd size") << QStringList{"--render", harbour, "--size", "1001x600"} << 1
                                  << "both even";
        QTest::newRow("NTSC at 60") << QStringList{"--render", harbour, "--format", "ntsc", "--fps", "60"}
                                    << 1 << "NTSC runs at 29.97";
        QTest::newRow("output below a file")
            << QStringList{"--render", harbour, "--output", "README.md/x"} << 2 << "cannot create the folder";
        QVERIFY(QDir().mkpath(dir.filePath("blocked/harbour.mp4"))); // a folder where the video goes
        QTest::newRow("unwritable video")
            << QStringList{"--render", harbour, "--output", dir.filePath("blocked"), "--output-kind", "mp4"}
            << 2 << "cannot write the video file " + dir.filePath("blocked/harbour.mp4: ");
        QTest::newRow("name as long as the video's may be")
            << QStringList{"--render",         harbour,         "--output", dir.path(), "--name",
                           QString(250, u'n'), "--output-kind", "mp4",      "--size",   "64x64"}
            << 0 << "rendered 310 frames to " + dir.filePath(QString(250, u'n') + ".mp4");
        QTest::newRow("unknown kind")
            << QStringList{"--render", harbour, "--output-kind", "avi"} << 1 << "unknown output kind \"avi\"";
        QTest::newRow("web GIF preset")
            << QStringList{"--render", harbour, "--output", dir.path(), "--preset", "web-gif"} << 0
            << "rendered 190 frames to " + dir.filePath("harbour.gif");
        QTest::newRow("GIF faster than browsers play")
            << QStringList{"--render", harbour, "--output-kind", "gif", "--size", "64x64", "--fps", "60"} << 2
            << "render a GIF at 50 frames a second or fewer";
        QTest::newRow("opaque kind made clear")
            << QStringList{"--render", harbour, "--output-kind", "mp4", "--transparent"} << 1
            << "--transparent works with png and mov, not with mp4";
        QTest::newRow("unknown preset") << QStringList{"--render", harbour, "--preset", "vhs"} << 1
                                        << "--preset vhs is none of youtube-1080";
        QTest::newRow("unknown quality")
            << QStringList{"--render", harbour, "--quality", "best"} << 1 << "unknown quality \"best\"";
        QTest::newRow("unknown camera")
            << QStringList{"--render", harbour, "--camera", "drone"} << 1 << "unknown camera \"drone\"";
        QTest::newRow("zoom out of range") << QStringList{"--render", harbour, "--zoom", "100"} << 1
                                           << "--zoom takes a number from 0.01 to 64";
        QTest::newRow("frame beyond the last")
            << QStringList{"--render", harbour, "--frame", "310", "--output", dir.filePath("f.png")} << 1
            << "there is no frame 310";
        QTest::newRow("--from past the last")
            << QStringList{"--render", harbour, "--output", dir.filePath("r"), "--from", "310"} << 1
            << "starts at frame 310, but the animation's last frame is 309";
        QTest::newRow("--from after --to")
            << QStringList{"--render", harbour, "--output", dir.filePath("r"), "--from", "20", "--to", "14"}
            << 1 << "starts at frame 20, after its end at frame 14";
        QTest::newRow("--to not a frame") << QStringList{"--render", harbour, "--to", "-3"} << 1
                                          << "--to takes a frame number (0 or more), not \"-3\"";
        QTest::newRow("frame without a file") << QStringList{"--render", harbour, "--frame", "3"} << 1
                                              << "--frame N takes a frame number and --output FILE.png";
        const QString walk = "examples/coast/walk.gpx", coast = "examples/coast/coast.wsr";
        QTest::newRow("import") << QStringList{"--import", walk, "--save", dir.filePath("walk.wsr")} << 0
                                << "5 route points along 863 track points";
        QTest::newRow("import onto a map without coordinates")
            << QStringList{"--import",           walk, "--map", "examples/harbour/harbour.png", "--save",
                           dir.filePath("w.wsr")}
            << 2 << "the map picture has no coordinates";
        writeFile(dir.filePath("atlantic.gpx"),
                  "<gpx version=\"1.1\"><trk><trkseg><trkpt lat=\"51.47\" lon=\"-0.45\"/>"
                  "<trkpt lat=\"40.64\" lon=\"-73.78\"/></trkseg></trk></gpx>");
        QTest::newRow("import across an ocean")
            << QStringList{"--import", dir.filePath("atlantic.gpx"), "--save", dir.filePath("a.wsr")} << 0
            << "2 route points along 2 track points, on the built-in world map";
        QTest::newRow("import without --save") << QStringList{"--import", walk} << 1 << "usage";
        QTest::newRow("another track")
            << QStringList{"--render", coast, "--track", "examples/flights/CREDITS"} << 2
            << "cannot read the track";
        const QString flights = "examples/flights/flights.wsr", tiles = server.tileTemplate();
        const QStringList small{"--render",     flights,
                                "--size",       "160x90",
                                "--frame",      "99",
                                "--output",     dir.filePath("t.png"),
                                "--tile-cache", dir.filePath("tiles")};
        QTest::newRow("world map") << small.mid(0, 8) << 0 << "wrote frame 99";
        QTest::newRow("tiles from a server not agreed to")
            << small + QStringList{"--tile-url", tiles} << 2 << "--allow-host 127.0.0.1";
        QTest::newRow("tiles from a server agreed to")
            << small + QStringList{"--tile-url", tiles, "--allow-host", "127.0.0.1"} << 0 << "wrote frame 99";
        QTest::newRow("offline, the cache cold")
            << QStringList{"--render",           flights,        "--output",
                           dir.filePath("cold"), "--tile-cache", dir.filePath("cold"),
                           "--tile-url",         tiles,          "--offline"}
            << 2 << "cannot draw the map: the tile " + server.url() + "/";
        QTest::newRow("a tile the server refuses")
            << small + QStringList{"--tile-url", refusing.tileTemplate(), "--allow-host", "127.0.0.1"} << 2
            << "404";
        QTest::newRow("a password in the tile address")
            << small + QStringList{"--tile-url", "http://me:secret@127.0.0.1/{z}/{x}/{y}.png"} << 2
            << "may not hold a user name or password";
        QTest::newRow("tiles by ftp") << small + QStringList{"--tile-url", "ftp://127.0.0.1/{z}/{x}/{y}.png"}
                                      << 2 << "must begin with https:// or http://";
        QTest::newRow("no such package")
            << small + QStringList{"--mbtiles", "no/such.mbtiles"} << 2 << "could not be opened";
        QTest::newRow("unknown map source")
            << small + QStringList{"--map-source", "atlas"} << 1 << "unknown map source \"atlas\"";
        QTest::newRow("frame with another track")
            << QStringList{"--render", coast, "--track",  walk,
                           "--frame",  "9",   "--output", dir.filePath("c.png")}
            << 0 << "wrote frame 9 of 708";
    }

    // --frame N writes the picture the render writes as frame N.
    void oneFrameIsTheRenderedFrame() {
        QCOMPARE(pathwright({"--render", harbour, "--output", dir.path(), "--name", "all"}).code, 0);
        for (const char* n : {"0", "41", "309"}) {
            const QString png = dir.filePath(QString("one%1.png").arg(n));
            QCOMPARE(pathwright({"--render", harbour, "--frame", n, "--output", png}).code, 0);
            QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32),
                     QImage(dir.filePath(QString("all%1.bmp").arg(n, 4, QChar('0'))))
                         .convertToFormat(QImage::Format_RGB32));
        }
    }
    void rendersAStretch_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("lines"); // added to the example project
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        const QByteArray range = "renderfrom = 100\nrenderto = 102\n";
        QTest::newRow("--from and --to")
            << QStringList{"--from", "41", "--to", "45"} << QByteArray() << 41 << 45;
        QTest::newRow("--from to the end") << QStringList{"--from", "305"} << QByteArray() << 305 << 309;
        QTest::newRow("--to from the start") << QStringList{"--to", "2"} << QByteArray() << 0 << 2;
        QTest::newRow("the project's range") << QStringList() << range << 100 << 102;
        QTest::newRow("--to over the project's") << QStringList{"--to", "101"} << range << 100 << 101;
    }
    // A part keeps its frames' numbers: its files are those of a whole render under the same names.
    void rendersAStretch() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, lines);
        QFETCH(int, first);
        QFETCH(int, last);
        const QString whole = dir.filePath("whole");
        if (!QFile::exists(whole + "/hb0309.bmp"))
            QCOMPARE(pathwright({"--render", harbour, "--output", whole, "--name", "hb"}).code, 0);
        QTemporaryDir work;
        QVERIFY(QFile::copy(SOURCE_DIR "/examples/harbour/harbour.png", work.filePath("harbour.png")));
        QFile project(SOURCE_DIR "/examples/harbour/harbour.wsr");
        QVERIFY(project.open(QIODevice::ReadOnly));
        writeFile(work.filePath("p.wsr"), project.readAll() + lines);
        const Run r = pathwright(QStringList{"--render", work.filePath("p.wsr"), "--output",
                                             work.filePath("out"), "--name", "hb"} +
                                 args);
        QCOMPARE(r.code, 0);
        const QStringList files =
            QDir(work.filePath("out")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(files.size(), last - first + 1);
        QCOMPARE(files.first(), QString("hb%1.bmp").arg(first, 4, 10, QChar('0')));
        QCOMPARE(files.last(), QString("hb%1.bmp").arg(last, 4, 10, QChar('0')));
        for (const QString& f : files)
            QCOMPARE(readFile(work.filePath("out/" + f)), readFile(whole + "/" + f));
        QVERIFY2(r.out.contains(QString("rendered %1 frames").arg(last - first + 1)), qPrintable(r.out));
    }
    void answers() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, says);
        const Run r = pathwright(args);
        QCOMPARE(r.code, code);
        QVERIFY2((r.out + r.err).contains(says), qPrintable(r.out + r.err));
    }

    void hostileValues_data() {
        QTest::addColumn<QString>("lines"); // renderpath and rendername lines; %D is the project's folder
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("frames"); // the folder that holds the 3 frames, empty for none anywhere
        const auto row = [](const char* tag, const char* lines, const QStringList& args, int code,
                            const char* says, const char* frames) {
            QTest::newRow(tag) << QString(lines) << args << code << QString(says) << QString(frames);
        };
        const char* tour = "renderpath = %D/\nrendername = tour\n";
        row("name climbing out of --output", "rendername = ../../up/x\n", {"--output", "%D/out"}, 1,
            "folder separator", "");
        row("--name climbing out of --output", tour, {"--output", "%D/out", "--name", "../x"}, 1,
            "folder separator", "");
        row("Windows folder", "renderpath = C:\\Frames\\\nrendername = tour\n", {}, 0, "Windows folder",
            "%D");
        row("--output made when missing", tour, {"--output", "%D/new/er"}, 0, "rendered 3 frames",
            "%D/new/er");
        row("the project's own missing folder", "renderpath = %D/none/\nrendername = tour\n", {}, 2,
            "No such file", "");
        row("another render holds the folder", tour, {"--locked"}, 2, "another render is writing", "");
        const QByteArray noMarker = QByteArray("marker = picture\nmarkerpicture = nope.png\n") + tour;
        const char* markerSays = "cannot render: the marker picture %D/nope.png: the file does not exist";
        row("missing marker picture", noMarker.constData(), {}, 2, markerSays, "");
        row("missing marker picture, video", noMarker.constData(), {"--output-kind", "mp4"}, 2, markerSays,
            "");
    }
    // Project values and options never put a frame outside the folder they name, nor mix renders;
    // a marker picture that cannot be used stops the render before anything is written.
    void hostileValues() {
        QFETCH(QString, lines);
        QFETCH(QStringList, args);
        QFETCH(QString, frames);
        QTemporaryDir work;
        const QString d = work.filePath("p");
        QVERIFY(QDir().mkpath(d + "/a/b"));
        RenderLock other;
        if (args.removeAll("--locked")) QVERIFY(!other.take(d + "/", "tour"));
        lines.replace("%D", d);
        writeFile(d + "/t.wsr", "format = p\nlistmax = 1\n0 = 10, 10, 0\n" + lines.toUtf8());
        args.replaceInStrings("%D", d);
        const Run r = pathwright(QStringList{"--render", d + "/t.wsr"} + args, false, d + "/a/b");
        QTEST(r.code, "code");
        QFETCH(QString, says);
        QVERIFY2((r.out + r.err).contains(says.replace("%D", d)), qPrintable(r.out + r.err));
        frames.replace("%D", d);
        QDirIterator it(work.path(), {"*.bmp", "*.mp4"}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        QStringList found;
        while (it.hasNext())
            found << it.next();
        QCOMPARE(found.size(), frames.isEmpty() ? 0 : 3);
        for (const QString& f : found)
            QCOMPARE(QFileInfo(f).absolutePath(), frames);
    }

    // The bundled example renders with no display, as saved (on a terminal) or in a format from the
    // command line (PAL's 25 frames per leg second become 60). On a terminal stderr carries the
    // progress line, redrawn in place and ending at every frame written; without one there is none.
    void rendersTheExampleProject_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QSize>("size");
        // Seven points, PAL: 3 + 6 reached points + the steps of six legs, 50 each but one of 51.
        QTest::newRow("on a terminal") << QStringList() << true << 310 << QSize(786, 576);
        QTest::newRow("16x16 at 60") << QStringList{"--size", "16x16", "--fps", "60"} << false << 730
                                     << QSize(16, 16);
    }
    void rendersTheExampleProject() {
        QFETCH(QStringList, options);
        QFETCH(bool, terminal);
        QFETCH(int, frames);
        if (terminal && !QFileInfo("/usr/bin/script").isExecutable())
            QSKIP("script (util-linux) is not installed");
        QTemporaryDir out;
        const Run r = pathwright(
            QStringList{"--render", harbour, "--output", out.path(), "--name", "hb"} + options, terminal);
        QCOMPARE(r.code, 0);
        const QStringList files = QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(files.size(), frames);
        QCOMPARE(files.first(), QString("hb0000.bmp"));
        QCOMPARE(files.last(), QString("hb%1.bmp").arg(frames - 1, 4, 10, QChar('0')));
        QVERIFY(r.out.contains(QString("rendered %1 frames").arg(frames)));
        QTEST(QImage(out.filePath(files.last())).size(), "size");
        if (terminal)
            QVERIFY2(r.out.contains(QString("\rpathwright: %1 of %1 frames written, ").arg(frames)),
                     qPrintable(r.out));
        else
            QVERIFY(!r.err.contains("\r"));
    }

    // Renders of more than a day of video (2160000 frames at PAL's 25) are refused before
    // anything is written, however the day comes about; an interval beyond an hour is held there.
    void refusesRendersOfMoreThanADay_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QList<int>>("xs"); // the points' x, all at y 10
        QList<int> row25;
        for (int i = 0; i < 25; ++i)
            row25 << 10 * i;
        QTest::newRow("interval 1e300") << QByteArray("interval = 1e300\n") << row25;
        QTest::newRow("an hour's hold") << QByteArray("hold = 3600\n") << row25;
        QTest::newRow("a pixel a second")
            << QByteArray("timing = speed\nspeed = 0\neasing = smooth\n") << QList<int>{0, 30000, 0, 30000};
    }
    void refusesRendersOfMoreThanADay() {
        QFETCH(QByteArray, lines);
        QFETCH(QList<int>, xs);
        QTemporaryDir work;
        QByteArray text = "format = p\nlistmax = " + QByteArray::number(xs.size()) + "\n";
        for (int i = 0; i < xs.size(); ++i)
            text += QByteArray::number(i) + " = " + QByteArray::number(xs[i]) + ", 10, 0\n";
        writeFile(work.filePath("day.wsr"), text + lines);
        const Run r = pathwright({"--render", work.filePath("day.wsr"), "--output", work.filePath("out"),
                                  "--output-kind", "mp4", "--size", "16x16"});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains("more than 2160000 frames"), qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(work.filePath("out")));
    }

    void signalFinishesTheVideo_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("times"); // 50 ms apart, as timeout(1) signals the child and then its group
        QTest::newRow("Ctrl+C") << int(SIGINT) << "Ctrl+C (SIGINT)" << 1;
        QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM" << 1;
        QTest::newRow("Ctrl+C twice") << int(SIGINT) << "Ctrl+C (SIGINT)" << 2;
        QTest::newRow("SIGTERM three times") << int(SIGTERM) << "SIGTERM" << 3;
    }
    // A long render stopped by signals leaves a video file that plays the frames the summary
    // counts and no lock file, and says so in a non-zero exit.
    void signalFinishesTheVideo() {
        QFETCH(int, signal);
        QFETCH(QString, named);
        QFETCH(int, times);
        QTemporaryDir out;
        writeFile(out.filePath("long.wsr"),
                  readFile(SOURCE_DIR "/" + harbour)
                      .replace("interval = 2", "interval = 2000")
                      .replace("imagepath = examples", "imagepath = " SOURCE_DIR "/examples"));
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + "/../pathwright",
                {"--render", out.filePath("long.wsr"), "--output", out.path(), "--name", "long",
                 "--output-kind", "mp4", "--format", "1080p"}); // large enough to take a while to finish
        QTRY_VERIFY_WITH_TIMEOUT(writesInto(p.processId(), out.path()), 20000);
        QTest::qWait(300);
        for (int i = 0; i < times; ++i) {
            if (i > 0) QTest::qSleep(50);
            ::kill(pid_t(p.processId()), signal);
        }
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 4);
        const QString said = p.readAllStandardOutput() + p.readAllStandardError();
        const QString frames = QRegularExpression("rendered (\\d+) frames to ").match(said).captured(1);
        QVERIFY2(said.contains(QString("stopped by %1 after %2 frames").arg(named, frames)),
                 qPrintable(said));
        QProcess probe;
        probe.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries", "stream=nb_read_frames",
                                "-of", "csv=p=0", out.filePath("long.mp4")});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.readAllStandardOutput().trimmed(), frames.toUtf8());
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"long.mp4", "long.wsr"}));
    }
};

QTEST_GUILESS_MAIN(TestRenderCommand)
#include "test_render_command.moc"
