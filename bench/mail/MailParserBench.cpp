// The message reader over a folder of mixed received messages: the first listing (every
// file parsed with GMime, the "Index" written) with its CPU time, the cached listing beside
// `find DIR -printf '%s\n'` in the same run, and the memory of listing a 50 MB message and
// saving its attachment.
//   mail_parser_bench [COUNT]     (10000 messages unless told)
#include "mail/MailParser.h"
#include "mail/MailStore.h"

#include "platform/TextCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

namespace {

// Sorts a copy and takes the middle element; for an even count this is the upper of the two middle
// values, e.g. {3,1,4,2} sorts to {1,2,3,4} and gives 3. The vector must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // User plus system CPU time of the whole process in milliseconds; e.g. 1 s user and 250000 µs
    // system give 1000 + 250 = 1250 ms. Callers subtract two readings.
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // On Linux ru_maxrss is the process's peak resident size in kilobytes; it only grows, so a
    // difference of two readings shows only how far a new peak went past the old one.
    return u.ru_maxrss;
}

// Two entries carry non-ASCII letters, so the generated subjects and bodies hold 8-bit text that
// each charset and transfer-encoding shape has to carry.
const char* const kWords[] = {"meeting", "report", "holiday", "invoice", "lunch", "project", "update", "question",
                              "Grüße", "review", "plan", "budget", "notes", "Köln", "friday", "tomorrow"};

QByteArray words(QRandomGenerator& r, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += (i ? " " : "") + QByteArray(kWords[r.bounded(int(std::size(kWords)))]);
    return out;
}

QByteArray text(QRandomGenerator& r, int bytes)
{
    QByteArray out;
    // Appends ten-word lines until the size is reached, so the result overshoots the requested
    // byte count by up to one line.
    while (out.size() < bytes)
        out += words(r, 10) + "\r\n";
    return out;
}

// A received message of 1 to 5 KB in one of eight common shapes.
QByteArray message(QRandomGenerator& r, int n)
{
    // bounded(4096) yields 0..4095, so the target size lies between 1024 and 5119 bytes.
    const int size = 1024 + r.bounded(4 * 1024);
    // n % 97 gives 97 distinct senders; the subject is an encoded word over three random words
    // followed by n, so every subject differs.
    QByteArray h = "Return-Path: <s" + QByteArray::number(n % 97) + "@example.test>\r\nMessage-ID: <" + QByteArray::number(n)
        + "@example.test>\r\nDate: Tue, 5 Mar 2024 10:12:00 +0100\r\nFrom: =?UTF-8?Q?Sender_J=C3=B6rg_" + QByteArray::number(n % 97)
        + "?= <s" + QByteArray::number(n % 97) + "@example.test>\r\nTo: Bob <bob@example.test>\r\nSubject: Re: "
        + "=?UTF-8?B?" + words(r, 3).toBase64() + "?= " + QByteArray::number(n) + "\r\nMIME-Version: 1.0\r\n";
    // About 700 bytes are left for the headers, so the body aims at 324 to 4419 bytes.
    const QByteArray body = text(r, size - 700);
    // The shape is n % 8, so the folder holds each shape in equal shares, and shapes 5 and 6 share
    // the attachment case, a quarter of all messages.
    switch (n % 8) {
    case 0:
        return h + "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" + body;
    case 1:
        return h + "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
            + QString::fromUtf8(body).toLatin1().toPercentEncoding(" \r\n", {}, '=');
    case 2:
        // The whole body is base64 on one long line.
        return h + "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" + body.toBase64() + "\r\n";
    case 3:
        return h + "Content-Type: text/html; charset=utf-8\r\n\r\n<html><body><p>" + QByteArray(body).replace("\r\n", "<br>\r\n") + "</p></body></html>\r\n";
    case 4:
        return h + "Content-Type: multipart/alternative; boundary=\"a\"\r\n\r\n--a\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
            + body.left(body.size() / 2) + "\r\n--a\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<p>" + body.left(body.size() / 2)
            + "</p>\r\n--a--\r\n";
    case 5:
    case 6: {
        const QByteArray data = text(r, 400).toBase64();
        return h + "Content-Type: multipart/mixed; boundary=\"m\"\r\n\r\n--m\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + body
            + "\r\n--m\r\nContent-Type: application/pdf; name=\"r.pdf\"\r\nContent-Disposition: attachment; filename*=utf-8''Gr%C3%BC%C3%9Fe.pdf\r\n"
              "Content-Transfer-Encoding: base64\r\n\r\n" + data + "\r\n--m--\r\n";
    }
    // Empty boundary, delimiter lines "--" and "----" and a final "." line: MailParser splits this
    // shape with its earlier-layout scan rather than GMime's multipart parser.
    default: // the program's earlier layout
        return "From:Ann<ann@example.test>\r\nTo:<bob@example.test>\r\nCc:\r\nSubject:old " + QByteArray::number(n)
            + "\r\nMIME-Version:1.0\r\nX-Mailer:\r\nContent-type:multipart/mixed;Boundary=\r\n\r\n\r\n"
              "Content-type:text/plain;Charset=UTF-8\r\nContent-Transfer-Encoding:8bit\r\n\r\n" + body + "\r\n\r\n----\r\n.\r\n";
    }
}

// Wall time of one find run over the folder, process start and exit included; output goes to the
// null device so no terminal cost is timed.
double findMs(const QString& dir)
{
    QElapsedTimer t;
    QProcess find;
    find.setStandardOutputFile(QProcess::nullDevice());
    t.start();
    find.start(QStringLiteral("find"), {dir, QStringLiteral("-printf"), QStringLiteral("%s\\n")});
    find.waitForFinished(-1);
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric or non-positive argument makes atoi return 0 or less, which is raised to 1.
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    QTemporaryDir program;
    const QString dir = program.path() + QLatin1Char('/');
    const LocaleTextCodec codec("UTF-8");
    MailStore store(dir, codec);
    store.confirmNewAccount(QStringLiteral("Bob"));
    MailAccount bob;
    bob.userName = QStringLiteral("Bob");
    store.AddAccount(bob);
    const QString inbox = dir + QStringLiteral("Bob/Inbox/");
    // Fixed seed, so each run writes the same folder contents.
    QRandomGenerator r(20240305);
    qint64 bytes = 0;
    for (int n = 0; n < count; ++n) {
        // Each message gets a distinct numeric file name, n added to one base number.
        QFile f(inbox + QStringLiteral("%1.eml").arg(20240305000000000LL + n));
        f.open(QIODevice::WriteOnly);
        const QByteArray m = message(r, n);
        bytes += m.size();
        f.write(m);
    }
    std::printf("folder: %d mixed messages, %.1f MB\n", count, bytes / 1048576.0);

    // The first listing, three times (the index removed before each), median.
    std::vector<double> wall, cpu;
    int listed = 0;
    for (int i = 0; i < 3; ++i) {
        // Removing the index before each run makes ListFolder parse every file again instead of
        // reading cached entries.
        QFile::remove(inbox + QStringLiteral("Index"));
        QElapsedTimer t;
        const double c0 = cpuMs();
        t.start();
        // The count is the files accepted as messages; nonMessages() reports the rest.
        listed = int(store.ListFolder(0, QStringLiteral("Inbox")).size());
        wall.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back(cpuMs() - c0);
    }
    std::printf("first listing (parse all, write the index): %.1f ms wall, %.1f ms CPU (median of 3), %d listed, %d rejected\n",
                median(wall), median(cpu), listed, int(store.nonMessages().size()));

    std::vector<double> finds, listings;
    // Each round times find and the cached listing back to back, so both see the same file-system
    // cache state.
    for (int i = 0; i < 5; ++i) {
        finds.push_back(findMs(inbox));
        QElapsedTimer t;
        t.start();
        store.ListFolder(0, QStringLiteral("Inbox"), nullptr, MailStore::Bodies::Deferred);
        listings.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("find DIR -printf '%%s\\n':                    %.1f ms (median of 5)\n", median(finds));
    std::printf("cached listing:                              %.1f ms (median of 5), %.2fx find\n", median(listings),
                median(listings) / median(finds));

    // A 50 MB received message: listing it and saving its attachment.
    const QString big = dir + QStringLiteral("big.eml");
    {
        QFile f(big);
        f.open(QIODevice::WriteOnly);
        f.write("From: a@example.test\r\nTo: b@example.test\r\nSubject: big\r\nMIME-Version: 1.0\r\n"
                "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n--b\r\nContent-Type: text/plain\r\n\r\nThe file.\r\n--b\r\n"
                "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename=\"big.bin\"\r\n"
                "Content-Transfer-Encoding: base64\r\n\r\n");
        // 57 bytes encode to exactly 76 base64 characters, so 57,000 bytes give 76,000 characters
        // split into 1000 full lines of 76, with no padding inside the body.
        QByteArray block(57 * 1000, 'q');
        const QByteArray lines = [&] {
            QByteArray b64 = block.toBase64(), out;
            for (qsizetype i = 0; i < b64.size(); i += 76)
                out += b64.mid(i, 76) + "\r\n";
            return out;
        }();
        // f.size() counts what has been written, so the loop stops at the first whole block past
        // 50 MiB.
        while (f.size() < 50 * 1024 * 1024)
            f.write(lines);
        f.write("--b--\r\n");
    }
    // Taken after all the folder work, so only growth beyond the peak already reached is reported.
    const long before = peakKb();
    const MailParser parser(dir, codec);
    QElapsedTimer t;
    t.start();
    // At over 50 MiB the file is above MailParser's whole-read limit, so Parse reads it from the
    // file as GMime needs it.
    const MailParser::Result res = parser.Parse(big);
    const double parseMs = t.nsecsElapsed() / 1e6;
    t.restart();
    // Index 0 is big.bin: the text/plain part has no name and no attachment disposition, so it is
    // not counted as an attachment.
    const bool saved = parser.ExtractAttachment(big, 0, dir + QStringLiteral("big.bin"));
    const double saveMs = t.nsecsElapsed() / 1e6;
    std::printf("50 MB message: listed in %.1f ms (%s), attachment saved in %.1f ms (%s, %.1f MB); peak memory grew by %.1f MB\n",
                parseMs, std::holds_alternative<MailRecord>(res) ? "a message" : "NOT a message", saveMs, saved ? "ok" : "FAILED",
                QFile(dir + QStringLiteral("big.bin")).size() / 1048576.0, (peakKb() - before) / 1024.0);
    return 0;
}
