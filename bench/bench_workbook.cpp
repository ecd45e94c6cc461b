#include "support/bench_main.h"

#include "platform/office/workbook.h"
#include "xlsfixture.h"
#include "xlsxfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr double kLimitMb = 300;
constexpr double kLimitS = 5;

QTemporaryDir& dir() {
    static QTemporaryDir d;
    return d;
}

// An old workbook of whole rows of numbers (six bytes a cell), as many as fit in about 7 MB.
QString largestXls() {
    using xlsfixture::put16;
    using xlsfixture::put32;
    using xlsfixture::record;
    const QString path = dir().filePath(QStringLiteral("largest.xls"));
    if (QFileInfo::exists(path)) return path;
    QByteArray sheet = xlsfixture::workbookStream({{QStringLiteral("编号")}});
    sheet.chop(4); // the sheet's end record comes after the rows
    for (int r = 1; r < 4500; ++r) {
        QByteArray b;
        put16(b, quint16(r));
        put16(b, 0);
        for (int c = 0; c < 256; ++c) {
            put16(b, 15);
            put32(b, (quint32(r + c) << 2) | 2);
        }
        put16(b, 255);
        record(sheet, 0x00BD, b);
    }
    record(sheet, 0x000A, {});
    xlsfixture::writeStream(path, sheet);
    return path;
}

QString xlsx(const char* name, const QByteArray& rows, const QByteArray& shared = {}) {
    const QString path = dir().filePath(QString::fromUtf8(name));
    if (!QFileInfo::exists(path)) xlsxfixture::writeSheet(path, rows, shared);
    return path;
}

// 4,000,000 cells in 4,000 rows of texts and numbers: the most a sheet may hold.
QString largestXlsx() {
    const QString path = dir().filePath(QStringLiteral("largest.xlsx"));
    if (!QFileInfo::exists(path)) xlsxfixture::writeLargest(path);
    return path;
}

// The same cell over and over, one past the most cells read.
QString repeatedXlsx() {
    QByteArray rows = "<row r=\"1\">";
    for (int i = 0; i < 4'000'001; ++i)
        rows += "<c r=\"A1\"><v>1</v></c>";
    return xlsx("repeated.xlsx", rows + "</row>");
}

// A sheet part that unpacks to far more than its limit: empty tags without end.
QString unpackedXlsx() {
    return xlsx("unpacked.xlsx",
                "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" + QByteArray("<x/>").repeated(50'000'000));
}

// One text far longer than any cell: past the texts' limit.
QString longTextXlsx() {
    return xlsx("longtext.xlsx", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
                "<si><t>" + QByteArray(40'000'000, 'a') + "</t></si>");
}

qint64 highWater() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Reads the file in a child process, so that its peak resident memory is its own.
struct Outcome {
    double peakMb = 0, seconds = 0;
    bool ok = false;
};
Outcome measure(const QString& path) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const qint64 before = highWater();
        QElapsedTimer t;
        t.start();
        bool ok = false;
        { const office::Sheet s = office::readWorkbook(path, &ok); }
        Outcome o;
        o.seconds = t.nsecsElapsed() / 1e9;
        o.peakMb = double(highWater() - before) / (1024 * 1024);
        o.ok = ok;
        if (write(fds[1], &o, sizeof o) != sizeof o) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    Outcome o;
    if (read(fds[0], &o, sizeof o) != sizeof o) o = {};
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return o;
}

void run(benchmark::State& state, const QString& path, bool accepted) {
    Outcome o;
    for (auto _ : state)
        o = measure(path);
    if (o.ok != accepted) state.SkipWithError(accepted ? "refused" : "accepted");
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024 * 1024);
    state.counters["peak_MB"] = o.peakMb;
    state.counters["limit_MB"] = kLimitMb;
    state.counters["s"] = o.seconds;
    state.counters["limit_s"] = kLimitS;
}

void BM_LargestAcceptedXlsx(benchmark::State& s) { run(s, largestXlsx(), true); }
void BM_LargestAcceptedXls(benchmark::State& s) { run(s, largestXls(), true); }
void BM_RefusedRepeatedCells(benchmark::State& s) { run(s, repeatedXlsx(), false); }
void BM_RefusedUnpackedSize(benchmark::State& s) { run(s, unpackedXlsx(), false); }
void BM_RefusedLongText(benchmark::State& s) { run(s, longTextXlsx(), false); }
BENCHMARK(BM_LargestAcceptedXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LargestAcceptedXls)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RefusedRepeatedCells)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RefusedUnpackedSize)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RefusedLongText)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
