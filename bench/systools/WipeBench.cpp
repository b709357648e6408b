// The folder wipe against `rm -rf`: the same tree of 100,000 small files is made twice on
// the same file system, once wiped by FolderWipe and once removed by `rm -rf`, several
// rounds, alternating which goes first. Prints the best and median times and the ratio.
//
// Usage: bench_folder_wipe [folder on the file system to measure] [files] [rounds]
#include "systools/FolderWipe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// `files` files of 64 bytes in folders of 1000 (the shape of a browser cache), one desktop.ini.
void makeTree(const QByteArray& root, int files)
{
    ::mkdir(root.constData(), 0700);
    static const char data[64] = "cached data cached data cached data cached data cached data ..";
    QByteArray folder;
    for (int i = 0; i < files; ++i) {
        if (i % 1000 == 0) {
            folder = root + "/d" + QByteArray::number(i / 1000);
            ::mkdir(folder.constData(), 0700);
        }
        const QByteArray name = folder + "/f" + QByteArray::number(i);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            if (::write(fd, data, sizeof data) < 0)
                std::perror("write");
            ::close(fd);
        }
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString base = args.size() > 1 ? args.at(1) : QDir::tempPath();
    const int files = args.size() > 2 ? args.at(2).toInt() : 100000;
    const int rounds = args.size() > 3 ? args.at(3).toInt() : 5;
    QTemporaryDir dir(base + QStringLiteral("/wipe-bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder under %s\n", qPrintable(base));
        return 1;
    }
    std::printf("folder wipe vs rm -rf: %d files in folders of 1000, %d rounds, under %s\n", files, rounds, qPrintable(base));
    std::vector<double> wipeMs, rmMs;
    for (int round = 0; round < rounds; ++round) {
        const QByteArray a = QFile::encodeName(dir.path() + QStringLiteral("/wiped"));
        const QByteArray b = QFile::encodeName(dir.path() + QStringLiteral("/removed"));
        makeTree(a, files);
        makeTree(b, files);
        ::sync();
        auto runWipe = [&] {
            QElapsedTimer t;
            t.start();
            const FolderWipe::Result r = FolderWipe({false, false}).wipe(QFile::decodeName(a));
            wipeMs.push_back(t.nsecsElapsed() / 1e6);
            if (r.failed || r.removed != files + (files + 999) / 1000)
                std::fprintf(stderr, "wipe: removed %d failed %d\n", r.removed, r.failed);
        };
        auto runRm = [&] {
            QElapsedTimer t;
            t.start();
            QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QFile::decodeName(b)});
            rmMs.push_back(t.nsecsElapsed() / 1e6);
        };
        if (round % 2) {
            runRm();
            runWipe();
        } else {
            runWipe();
            runRm();
        }
        ::rmdir(a.constData());
    }
    const double w = median(wipeMs), r = median(rmMs);
    std::printf("%-12s %10s %10s\n", "", "best ms", "median ms");
    std::printf("%-12s %10.1f %10.1f\n", "FolderWipe", *std::min_element(wipeMs.begin(), wipeMs.end()), w);
    std::printf("%-12s %10.1f %10.1f\n", "rm -rf", *std::min_element(rmMs.begin(), rmMs.end()), r);
    std::printf("ratio (median): %.2f (goal: at most 1.20)\n", w / r);
    return 0;
}
