#include "host/banco/BancoLocal.h"

#include "host/banco/BancoLocal.sql.h"
#include "host/boletoweb/BoletoWebLocal.h"
#include "host/database/EmbeddedDatabase.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

#include <QFileInfo>

using sql = BancoLocal_sql;

namespace {

/// The occurrence codes of a payment, five of two characters.
QString Ocorrencias(const QString& primeira)
{
    return primeira.leftJustified(10);
}

/// Columns counted from 1, as the banks' manuals count them.
QString Colunas(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

void Grava(QString& linha, int de, const QString& texto)
{
    linha.replace(de - 1, texto.size(), texto);
}

/// A bank's return to the lines of a payment file, in place; false when the lines are not of its layout.
using Leiaute = bool (*)(QStringList& linhas, RespostaBanco resposta, const QString& dia);

/// The same occurrence, "00" when paid, for the records of one payment.
struct Pagamentos {
    RespostaBanco resposta;
    int vistos = 0;
    bool recusado = false;

    /// The next payment begins.
    void Proximo() { recusado = resposta == RespostaBanco::UmRecusado && vistos++ == 0; }
};

bool DeLargura(const QStringList& linhas, int largura)
{
    return !linhas.isEmpty() &&
           std::ranges::all_of(linhas, [&](const QString& linha) { return linha.size() == largura; });
}

/// FEBRABAN's CNAB240, which every bank's CNAB240 return follows: the file header's code 2 says that the file is a
/// return, each detail record carries the payment's occurrences in columns 231-240, and a credit (segment A) the day
/// on which the bank paid it and the amount it paid (155-162 and 163-177). The bill, title and tax segments keep the
/// day and the amount that the company gave them.
bool Cnab240(QStringList& linhas, RespostaBanco resposta, const QString& dia, const QString& arquivo)
{
    if (!DeLargura(linhas, 240))
        return false;
    Pagamentos pagamentos{resposta};
    for (QString& linha : linhas) {
        const QString tipo = Colunas(linha, 8, 8);
        if (tipo == "0") {
            Grava(linha, 143, "2");
            if (!arquivo.isEmpty())
                Grava(linha, 181, arquivo);
        }
        if (tipo != "3")
            continue;
        const QString segmento = Colunas(linha, 14, 14);
        // The optional payer's segment of a title (J-52) and the segments that complete a credit (B, C) belong to
        // the payment before them.
        if (QString("AJON").contains(segmento) && !(segmento == "J" && Colunas(linha, 18, 19) == "52"))
            pagamentos.Proximo();
        Grava(linha, 231, Ocorrencias(pagamentos.recusado ? "AG" : "00"));
        if (segmento == "A") {
            Grava(linha, 155, dia);
            Grava(linha, 163, pagamentos.recusado ? QString(15, '0') : Colunas(linha, 120, 134));
        }
    }
    return true;
}

bool Febraban(QStringList& linhas, RespostaBanco resposta, const QString& dia)
{
    return Cnab240(linhas, resposta, dia, {});
}

/// HSBC tells in column 181 of the header whether it answers the file's consistency (1) or its payments (0).
bool Hsbc(QStringList& linhas, RespostaBanco resposta, const QString& dia)
{
    return Cnab240(linhas, resposta, dia, "0");
}

/// Bradesco's PAGFOR: the header comes from the bank (column 68) as a return (column 106), and each payment line
/// carries its occurrences in columns 279-288, "BW" for a payment made. The payment's day and amount are those of the
/// file.
bool Pagfor(QStringList& linhas, RespostaBanco resposta, const QString&)
{
    if (!DeLargura(linhas, 500) || linhas.size() < 2)
        return false;
    Grava(linhas.first(), 68, "2");
    Grava(linhas.first(), 106, "1");
    Pagamentos pagamentos{resposta};
    for (int i = 1; i + 1 < linhas.size(); ++i) {
        pagamentos.Proximo();
        Grava(linhas[i], 279, Ocorrencias(pagamentos.recusado ? "AG" : "BW"));
    }
    return true;
}

/// Each bank's return, by the reader of the library that reads it.
const std::vector<std::pair<QString, Leiaute>> Leiautes{
    {"ex_processar_retorno_cnab240", Febraban},   {"ex_processar_retorno_brasil", Febraban},
    {"ex_processar_retorno_real", Febraban},      {"ex_processar_retorno_itau", Febraban},
    {"ex_processar_retorno_santander", Febraban}, {"ex_processar_retorno_bradescocnab240", Febraban},
    {"ex_processar_retorno_hsbc", Hsbc},          {"ex_processar_retorno_bradesco", Pagfor},
};

} // namespace

std::optional<QString> RespostaDaRemessa(const QString& leitor, const QString& remessa, RespostaBanco resposta,
                                         TDateTime dia)
{
    const auto leiaute =
        std::ranges::find(Leiautes, leitor.trimmed().toLower(), &decltype(Leiautes)::value_type::first);
    if (leiaute == Leiautes.end())
        return {};
    const QString fim = remessa.contains("\r\n") ? "\r\n" : "\n";
    QStringList linhas = remessa.split(fim);
    const bool terminada = !linhas.isEmpty() && linhas.last().isEmpty();
    if (terminada)
        linhas.removeLast();
    if (!leiaute->second(linhas, resposta, FormatDateTime("ddmmyyyy", dia)))
        return {};
    return linhas.join(fim) + (terminada ? fim : QString());
}

BancoLocal::BancoLocal(const QString& arquivo)
{
    const auto session = EmbeddedDatabase::OpenTrusted(arquivo, "SYS");
    for (const SqlText& consulta : {sql::Contas, sql::Cobrancas}) {
        const ResultSet lidas = session->Prepare(consulta)->Query({});
        const int colunas = static_cast<int>(lidas.columns.size());
        for (int i = 0; i + colunas <= lidas.cells.size(); i += colunas)
            contas.push_back({lidas.cells[i].AsString(), lidas.cells[i + 1].AsString(),
                              colunas > 2 ? lidas.cells[i + 2].AsString() : QString()});
    }
    for (const Conta& conta : contas)
        if (DirectoryExists(conta.remessas))
            observador.addPath(conta.remessas);
    QObject::connect(&observador, &QFileSystemWatcher::directoryChanged, [this] { RespondePendentes(); });
    RespondePendentes();
}

void BancoLocal::RespondePendentes()
{
    for (const Conta& conta : contas) {
        if (!DirectoryExists(conta.remessas))
            continue;
        for (const QString& nome : ListFiles(conta.remessas)) {
            // What is being written is answered once it has its name.
            if (nome.startsWith('~') || nome.endsWith(".tmp", Qt::CaseInsensitive))
                continue;
            const QString remessa = JoinPath(conta.remessas, nome);
            const QString base = JoinPath(conta.retornos, QFileInfo(nome).completeBaseName());
            // A collection remittance has one answer, all paid.
            const bool cobranca = conta.leitor.isEmpty();
            for (const auto& [resposta, sufixo] :
                 {std::pair{RespostaBanco::TudoPago, Pago}, std::pair{RespostaBanco::UmRecusado, Recusa}}) {
                if (cobranca && resposta != RespostaBanco::TudoPago)
                    break;
                const QFileInfo feita(base + sufixo);
                if (feita.exists() && feita.lastModified() >= QFileInfo(remessa).lastModified())
                    continue;
                const QString texto = ReadTextFile(remessa, Encoding::Detect);
                const auto retorno =
                    cobranca ? BoletoWebLocal::RetornoDaRemessa(texto, FormatDateTime("dd/mm/yyyy", Today()))
                             : RespostaDaRemessa(conta.leitor, texto, resposta, Today());
                if (!retorno)
                    break;
                ForceDirectories(conta.retornos);
                WriteTextFile(base + sufixo, *retorno);
            }
        }
    }
}
