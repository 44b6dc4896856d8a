// Merging an office model grows with its master rows: a copy for each of a thousand rows costs about ten times a
// hundred.
#include "platform/core/Files.h"
#include "prints/documentos/ModeloEscritorio.h"
#include "testing/Benchmark.h"

namespace {

/// A contract of some forty paragraphs, each with the row's placeholders.
QByteArray Modelo()
{
    QByteArray paragrafos;
    for (int i = 0; i < 40; ++i)
        paragrafos += "<text:p>Cláusula " + QByteArray::number(i) +
                      ": &lt;&lt;NOME&gt;&gt;, inscrito sob &lt;&lt;CNPJ&gt;&gt;, entrega em &lt;&lt;cidade&gt;&gt; "
                      "a carga &lt;&lt;CARGA&gt;&gt; conforme &lt;&lt;OUTRA&gt;&gt;.</text:p>";
    return WriteZip({{"mimetype", "application/vnd.oasis.opendocument.text"},
                     {"content.xml", "<office:document-content><office:body><office:text>" + paragrafos +
                                         "</office:text></office:body></office:document-content>"},
                     {"styles.xml", QByteArray(20'000, ' ')}});
}

double Mede()
{
    const ModeloEscritorio modelo(Modelo());
    const auto mescla = [&](int linhas) {
        return [&, linhas] {
            for (int linha = 0; linha < linhas; ++linha) {
                const ValoresLinha valores{{"NOME", "Transportes Rota Fria Ltda " + QString::number(linha)},
                                           {"CNPJ", "26.541.839/0001-20"},
                                           {"CIDADE", "Presidente Prudente"},
                                           {"CARGA", QString::number(linha * 17)}};
                WriteFile(TempFolder() + "contrato.odt" + QString::number(linha) + ".odt", modelo.Mescla(valores));
            }
        };
    };
    return Ratio(mescla(1000), mescla(100), 2);
}

const Benchmark mescla{"document_merge_scale", 12, Mede};

} // namespace
