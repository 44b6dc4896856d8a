/*
 * Wraps one stream of bytes in a compound file, built in memory and returned whole. CompoundFile
 * pads the stream to whole sectors, then Sectors settles how many allocation table and index
 * sectors go with it. The header, table and index take their sector numbers from that one object,
 * so the parts must be joined in the order it assumes, with sector 0 right after the header.
 */
#include "platform/ui/spreadsheet/CompoundFile.h"

namespace {

constexpr quint32 SectorSize = 512;
constexpr quint32 LinksPerSector = SectorSize / 4;
constexpr quint32 TableSectorsInHeader = 109;
constexpr qsizetype SmallestPlainStream = 4096; // a shorter one would need the table of mini sectors

constexpr quint32 IndexSector = 0xFFFFFFFC;
constexpr quint32 TableSector = 0xFFFFFFFD;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 Unused = 0xFFFFFFFF;

quint32 DivideUp(quint32 amount, quint32 size)
{
    return (amount + size - 1) / size;
}

QByteArray WholeSectors(const QByteArray& bytes, char filler)
{
    return bytes.leftJustified(DivideUp(bytes.size(), SectorSize) * SectorSize, filler);
}

// The file is: header, stream, directory, allocation table, and the index of the table sectors that the header
// has no room for.
struct Sectors {
    quint32 stream;
    quint32 table = 1;
    quint32 index = 0;

    explicit Sectors(quint32 streamSectors) : stream(streamSectors)
    {
        // The table also needs entries for its own sectors and for the index, so growing it may
        // call for more. With 126 stream sectors the total is 126 + 1 + 1 = 128 and one table
        // sector is enough; with 127 it is 129, and table becomes 2.
        while (table * LinksPerSector < FirstIndex() + index) {
            if (++table > TableSectorsInHeader)
                index = DivideUp(table - TableSectorsInHeader, LinksPerSector - 1);
        }
    }

    quint32 Directory() const { return stream; }
    quint32 FirstIndex() const { return Directory() + 1 + table; }

    QByteArray TableLocations(quint32 first, quint32 count) const
    {
        QByteArray bytes;
        for (quint32 i = first; i < first + count; ++i)
            bytes += Packed(i < table ? Directory() + 1 + i : Unused);
        return bytes;
    }
};

QByteArray Header(const Sectors& sectors)
{
    // The pieces add up to 24 + 10 + 10 + 32 + 436 = 512 bytes, exactly one sector.
    return QByteArray::fromHex("D0CF11E0A1B11AE1").leftJustified(24, 0) +
           Packed<quint16, quint16, quint16, quint16, quint16>(0x3E, 3, 0xFFFE, 9, 6) + QByteArray(10, 0) +
           Packed(sectors.table, sectors.Directory(), 0u, quint32{SmallestPlainStream}, EndOfChain, 0u,
                  sectors.index ? sectors.FirstIndex() : EndOfChain, sectors.index) +
           sectors.TableLocations(0, TableSectorsInHeader);
}

QByteArray DirectoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    // Counted in bytes with the closing zero: "Workbook" gives 2 * 8 + 2 = 18. A name of more than
    // 31 characters would not fit its 64 bytes with that zero.
    const auto nameSize = quint16(name.isEmpty() ? 0 : 2 * name.size() + 2);
    return Utf16Bytes(name).leftJustified(64, 0) + Packed(nameSize, type, quint8(type ? 1 : 0), Unused, Unused, child) +
           QByteArray(36, 0) + Packed(start, size, 0u);
}

QByteArray AllocationTable(const Sectors& sectors)
{
    QByteArray bytes;
    // Entry n names the sector that follows n: 8 stream sectors give 1 to 7, then the end mark.
    for (quint32 next = 1; next < sectors.stream; ++next)
        bytes += Packed(next);
    bytes += Packed(EndOfChain, EndOfChain); // of the stream and of the directory
    bytes += Packed(TableSector).repeated(sectors.table) + Packed(IndexSector).repeated(sectors.index);
    return bytes.leftJustified(sectors.table * SectorSize, '\xFF');
}

QByteArray TableIndex(const Sectors& sectors)
{
    QByteArray bytes;
    for (quint32 i = 0; i < sectors.index; ++i) {
        // An index sector holds 127 table locations and, in its last place, the number of the next
        // index sector.
        bytes += sectors.TableLocations(TableSectorsInHeader + i * (LinksPerSector - 1), LinksPerSector - 1);
        bytes += Packed(i + 1 < sectors.index ? sectors.FirstIndex() + i + 1 : EndOfChain);
    }
    return bytes;
}

} // namespace

QByteArray Utf16Bytes(const QString& text)
{
    QByteArray bytes(2 * text.size(), 0);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

QByteArray CompoundFile(const QString& streamName, QByteArray stream)
{
    // The directory records this padded size, so the added zeros count as part of the stream.
    stream = WholeSectors(stream.leftJustified(SmallestPlainStream, 0), 0);
    const Sectors sectors(stream.size() / SectorSize);
    // Four entries of 128 bytes fill the single directory sector; the root's child, 1, is the
    // entry of the stream.
    const QByteArray directory = DirectoryEntry("Root Entry", 5, 1, EndOfChain, 0) +
                                 DirectoryEntry(streamName, 2, Unused, 0, stream.size()) +
                                 DirectoryEntry({}, 0, Unused, 0, 0).repeated(2);
    return Header(sectors) + stream + directory + AllocationTable(sectors) + TableIndex(sectors);
}
