/*
 * Reads a whole archive from memory into entries and builds one the same way. ReadZip starts at
 * the end record, follows it to the central directory, checks all its records and only then
 * expands the contents. Its reads of the archive's fields go through Reader, which raises when a
 * range leaves the bytes. WriteZip works forwards, writing each local header with its data while
 * it gathers the directory that goes last.
 */
#include "platform/core/Zip.h"

#include "platform/core/Encoding.h"
#include "platform/core/Errors.h"

#include <QtEndian>

#include <zlib.h>

#include <set>

namespace {

constexpr quint32 LocalHeader = 0x04034b50;
constexpr quint32 CentralHeader = 0x02014b50;
constexpr quint32 EndOfCentral = 0x06054b50;
constexpr quint16 Utf8Names = 0x0800;
constexpr quint16 Stored = 0;
constexpr quint16 Deflated = 8;
/// 1 January 1980, the earliest date that the format holds.
constexpr quint16 Date = (0 << 9) | (1 << 5) | 1;

[[noreturn]] void Damaged()
{
    throw EConvertError("Arquivo compactado inválido.");
}

// Keeps a reference, not a copy, so the archive must outlive the reader.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes(bytes) {}

    quint16 U16(qsizetype at) const { return qFromLittleEndian<quint16>(Span(at, 2)); }
    quint32 U32(qsizetype at) const { return qFromLittleEndian<quint32>(Span(at, 4)); }
    QByteArray Bytes(qsizetype at, qsizetype count) const
    {
        // Called for its check alone: mid() would silently return fewer bytes where the range
        // passes the end.
        Span(at, count);
        return bytes.mid(at, count);
    }

private:
    const char* Span(qsizetype at, qsizetype count) const
    {
        if (at < 0 || count < 0 || at + count > bytes.size())
            Damaged();
        return bytes.constData() + at;
    }

    const QByteArray& bytes;
};

void Put16(QByteArray& out, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    out.append(raw, 2);
}

void Put32(QByteArray& out, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    out.append(raw, 4);
}

quint32 Crc(const QByteArray& data)
{
    return crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.constData()), data.size());
}

} // namespace

std::vector<ZipEntry> ReadZip(const QByteArray& archive)
{
    const Reader in(archive);
    // The end record is the last thing in the archive, before a comment of at most 65535 bytes.
    qsizetype end = -1;
    // An end record without a comment takes 22 bytes, so the search starts there and moves back
    // over the longest comment possible. An archive shorter than 22 bytes makes `at` negative,
    // skips the loop and counts as damaged.
    for (qsizetype at = archive.size() - 22; at >= 0 && at >= archive.size() - 22 - 65535; --at)
        if (in.U32(at) == EndOfCentral) {
            end = at;
            break;
        }
    if (end < 0)
        Damaged();
    const int count = in.U16(end + 10);
    if (count > LargestEntryCount)
        throw EConvertError(QString("Arquivo compactado com mais de %1 entradas.").arg(LargestEntryCount));

    // The whole directory is read and weighed before anything is expanded, so that an archive that would grow past
    // the platform's limit in total, or names one entry's bytes twice, costs nothing.
    struct Record {
        QString name;
        quint16 method;
        quint32 crc;
        qsizetype packed, size, local;
    };
    std::vector<Record> records;
    std::set<qsizetype> locals;
    qsizetype total = 0;
    qsizetype at = in.U32(end + 16);
    for (int i = 0; i < count; ++i) {
        if (in.U32(at) != CentralHeader)
            Damaged();
        const int nameLength = in.U16(at + 28);
        const Record record{QString::fromUtf8(in.Bytes(at + 46, nameLength)),
                            in.U16(at + 10),
                            in.U32(at + 16),
                            in.U32(at + 20),
                            in.U32(at + 24),
                            in.U32(at + 42)};
        // The fixed part of 46 bytes is followed by name, extra field and comment. With a name of
        // 8 bytes and the others empty, the next record is 54 bytes on.
        at += 46 + nameLength + in.U16(at + 30) + in.U16(at + 32);
        // Two records with one local offset would expand the same bytes twice, so the second is
        // refused.
        if (!locals.insert(record.local).second)
            throw EConvertError("Arquivo compactado inválido: duas entradas apontam para o mesmo conteúdo.");
        // These are the declared sizes, which the later comparison with the expanded data holds to
        // account.
        total += record.size;
        if (total > LargestContent)
            throw EConvertError(
                QString("Arquivo compactado grande demais: o conteúdo passaria de %1 MB.").arg(LargestContent >> 20));
        records.push_back(record);
    }

    std::vector<ZipEntry> entries;
    for (const Record& record : records) {
        if (in.U32(record.local) != LocalHeader)
            Damaged();
        // The lengths of name and extra field are read again from the local header, because its
        // extra field may differ from the directory's. The packed size comes from the directory,
        // as a local header may leave it 0 when the sizes follow the data.
        const QByteArray data =
            in.Bytes(record.local + 30 + in.U16(record.local + 26) + in.U16(record.local + 28), record.packed);
        ZipEntry entry{record.name, {}};
        if (record.method == Stored)
            entry.Data = data;
        else if (record.method == Deflated)
            entry.Data = Inflate(data, record.size);
        else
            Damaged();
        // Covers both methods: a stored entry whose packed and full sizes differ fails here too.
        if (entry.Data.size() != record.size || Crc(entry.Data) != record.crc)
            Damaged();
        entries.push_back(std::move(entry));
    }
    return entries;
}

QByteArray WriteZip(const std::vector<ZipEntry>& entries)
{
    // Pointers put the entries in order without copying their data; `entries` stays untouched.
    std::vector<const ZipEntry*> order;
    for (const ZipEntry& entry : entries)
        if (entry.Name == "mimetype")
            order.insert(order.begin(), &entry);
        else
            order.push_back(&entry);

    QByteArray out, central;
    for (const ZipEntry* entry : order) {
        const bool stored = entry->Name == "mimetype";
        // The checksum and the full size below are taken from the original data, and only the
        // packed size from this.
        const QByteArray data = stored ? entry->Data : Deflate(entry->Data);
        const QByteArray name = entry->Name.toUtf8();
        const quint32 crc = Crc(entry->Data);
        // Both kinds of header share this run of fields, in this order. The directory's has one
        // more 16-bit field in front and goes on with its own fields after the run.
        const auto header = [&](QByteArray& to, bool centralRecord) {
            Put32(to, centralRecord ? CentralHeader : LocalHeader);
            if (centralRecord)
                Put16(to, 20);
            Put16(to, 20);
            Put16(to, Utf8Names);
            Put16(to, stored ? Stored : Deflated);
            // The time is zero and the date fixed, so the clock leaves no trace in the archive.
            Put16(to, 0);
            Put16(to, Date);
            Put32(to, crc);
            Put32(to, static_cast<quint32>(data.size()));
            Put32(to, static_cast<quint32>(entry->Data.size()));
            Put16(to, static_cast<quint16>(name.size()));
            Put16(to, 0);
        };
        // Taken before the local header is written, since the directory must point at that
        // header's first byte.
        const auto offset = static_cast<quint32>(out.size());
        header(out, false);
        out += name;
        out += data;

        header(central, true);
        Put16(central, 0); // comment
        Put16(central, 0); // disk
        Put16(central, 0); // internal attributes
        Put32(central, 0); // external attributes
        Put32(central, offset);
        central += name;
    }
    // Measured before the directory is appended, because the end record must say where the
    // directory begins.
    const auto start = static_cast<quint32>(out.size());
    out += central;
    Put32(out, EndOfCentral);
    Put16(out, 0);
    Put16(out, 0);
    // The count goes in twice: entries on this disk, then entries in total. ReadZip uses the
    // second.
    Put16(out, static_cast<quint16>(order.size()));
    Put16(out, static_cast<quint16>(order.size()));
    Put32(out, static_cast<quint32>(central.size()));
    Put32(out, start);
    // With no comment, the end record is exactly the last 22 bytes, where ReadZip looks first.
    Put16(out, 0);
    return out;
}
