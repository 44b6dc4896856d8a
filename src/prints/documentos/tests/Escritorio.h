// What the tests of office models share: what a desktop printed, and a text document to merge.
#pragma once

#include "platform/core/Files.h"
#include "platform/core/Zip.h"
#include "testing/RecordingDesktop.h"

/// What the desktop printed, each as "file name@printer".
inline QStringList Impressos(const RecordingDesktop& mesa)
{
    QStringList impressos;
    for (qsizetype i = 0; i < mesa.impressos.size(); ++i)
        impressos << ExtractFileName(mesa.impressos[i]) + "@" + mesa.impressoras[i];
    return impressos;
}

/// The text part of a merged copy.
inline QString Conteudo(const QString& copia)
{
    for (const ZipEntry& parte : ReadZip(ReadFile(copia)))
        if (parte.Name == "content.xml")
            return QString::fromUtf8(parte.Data);
    return {};
}

/// A text document of one paragraph, given as XML text.
inline QByteArray Odt(const QByteArray& paragrafo)
{
    const QByteArray conteudo =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2"><office:body>)"
        R"(<office:text><text:p>)" +
        paragrafo + R"(</text:p></office:text></office:body></office:document-content>)";
    const QByteArray manifesto =
        R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest )"
        R"(xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">)"
        R"(<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>)"
        R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
        R"(</manifest:manifest>)";
    return WriteZip({{"mimetype", "application/vnd.oasis.opendocument.text"},
                     {"content.xml", conteudo},
                     {"META-INF/manifest.xml", manifesto}});
}
