// Files of fixed-width records, as banks exchange them: one record on each line, its columns counted in characters.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <initializer_list>

/// The records of a file's bytes. Each line is decoded on its own, since a file that passed through several hands can
/// hold lines of both encodings: as UTF-8 when its bytes are valid UTF-8, else as Windows-1252, in which every byte is
/// one character. Where widths are given, a line that only one reading makes of one of those widths (blanks past it
/// allowed) is read that way. A byte-order mark names the encoding of the whole file. Lines end at CR LF, LF or CR;
/// a DOS end mark (0x1A) that closes the file, on the last record's line or on its own, is no part of it.
QStringList DecodeRecords(const QByteArray& bytes, std::initializer_list<qsizetype> widths = {});
QStringList ReadRecords(const QString& path, std::initializer_list<qsizetype> widths = {});

/// Whether a record has the width: exactly, or with nothing but blanks past it.
bool HasWidth(const QString& record, qsizetype width);
/// Raises, naming the line (counted from 1), when the record is not of the width: "Registro incompleto: linha 3 com
/// 230 posições, esperadas 240", or "Registro maior que o leiaute: ...".
void CheckWidth(const QString& record, int line, qsizetype width);

/// For a file that is written for a bank, the authority or a partner: raises, naming the line (counted from 1), when a
/// record holds a control character, or is not of the width (where none is given, that of the first record), reading a
/// line's end at CR LF, LF or CR alike: a line feed inside a record would make two records of the bank's one.
void CheckRecordsToWrite(const QStringList& records, qsizetype width = 0);

/// A return is one file: its header is its first record and its trailer its last, each marked by "0" and "9" in the
/// column that holds the record's type (8 in CNAB240, 1 in the layouts of one line for each title). Raises, naming the
/// line (counted from 1), when another header or a trailer comes between them, as in two files joined into one, whose
/// titles would each be listed twice.
void CheckOneFile(const QStringList& records, int typeColumn);
