// The resolve of a sent load: each authorised invoice not yet integrated is uploaded and handed to its order, and the
// CT-e and MDF-e that the platform issued come back into the platform tables. While a cancellation is under way it
// only asks how the cancellation stands. Either way the authorised CT-e are then booked as incoming invoices.
#include "logistics/fretes/U_MultiCTe.h"

#include "logistics/fretes/U_MultiCTe.sql.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include "services/documentos/Contratos.h"
#include "services/documentos/Documentos.h"

using sql = U_MultiCTe_sql;

namespace {

// The files that a retrieval asks for, by their place in the platform's TipoDocumentoRetorno.
constexpr int ApenasPDF = 1;
constexpr int PDFeXML = 3;

/// Why a document that the platform gives for the load cannot be written to it, or "": one that the authority holds
/// (authorised or cancelled, "A" or "C") names itself by a key of 44 digits and was issued at a moment that reads and
/// is not after now; another may still lack them, but what it gives must stand as well. A key with a blank, an
/// invisible or a control character within it, or a day still to come, is no authority's.
QString RecusaDoDocumento(const QString& especie, qint64 numero, const QString& chave, const QString& emissao,
                          const QString& sigla)
{
    const bool daAutoridade = sigla == "A" || sigla == "C";
    const QString documento = QString("%1 %2 da plataforma").arg(especie).arg(numero);
    if ((daAutoridade || !chave.isEmpty()) && (!IsCode(chave) || !IsDigits(Trim(chave)) || Trim(chave).size() != 44))
        return documento + " não foi gravado: sua chave (\"" + chave + "\") não é uma chave de acesso de 44 dígitos.";
    const Variant momento = MomentoDaPlataforma(emissao, false);
    if ((daAutoridade || !emissao.trimmed().isEmpty()) &&
        (momento.IsNull() || momento.AsDateTime() > Now() + 5.0 / (24 * 60)))
        return documento + " não foi gravado: sua emissão (\"" + emissao + "\") não é um momento até agora.";
    return {};
}

} // namespace

QString SiglaSituacaoCTe(const QString& situacao)
{
    static const QHash<QString, QString> siglas{
        {"Autorizada", "A"},
        {"Cancelada", "C"},
        {"Inutilizada", "C"},
        {"AnuladoGerencialmente", "C"},
        {"Denegada", "G"},
        {"Rejeitada", "R"},
        {"Anulado", "R"},
        {"Pendente", "P"},
        {"EmCancelamento", "P"},
        {"EmInutilizacao", "P"},
        {"AguardandoAssinatura", "P"},
        {"AguardandoAssinaturaCancelamento", "P"},
        {"AguardandoAssinaturaInutilizacao", "P"},
        {"AguardandoEmissaoEmail", "P"},
        {"AguardandoNFSe", "P"},
        {"ContingenciaFSDA", "P"},
        {"Enviada", "T"},
        {"EmDigitacao", "I"},
    };
    return siglas.value(situacao);
}

QString SiglaSituacaoMDFe(const QString& situacao)
{
    static const QHash<QString, QString> siglas{
        {"Todos", "P"},
        {"Pendente", "P"},
        {"Enviado", "P"},
        {"EmEncerramento", "P"},
        {"EmCancelamento", "P"},
        {"EmitidoContingencia", "P"},
        {"AguardandoCompraValePedagio", "P"},
        {"EventoInclusaoMotoristaEnviado", "P"},
        {"EmDigitacao", "D"},
        {"Rejeicao", "D"},
        {"Autorizado", "A"},
        {"Encerrado", "A"},
        {"Cancelado", "C"},
    };
    return siglas.value(situacao);
}

void TF_MultiCTe::btnResolveNFeClick()
{
    if (!btnResolveNFe.Enabled())
        return;
    Opera([this] {
        const Variant protocolo = Q_Romaneio["PROTOCOLO_INTEGRACAO"].Value();
        try {
            if (Q_Romaneio["SITUACAO_CANCELAMENTO"].AsString() == "E") {
                ConsultaCancelamentoCarga(protocolo);
            } else {
                Q_NotasFiscais.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}});
                for (const auto& nota : Q_NotasFiscais) {
                    const QString situacao = nota["SITUACAO"].AsString();
                    if ((situacao != "A" && situacao != "T") || nota["INTEGRADO"].AsInteger() != 0)
                        continue;
                    const Variant pedido = nota["SEQUENCIAL_PEDIDO"].Value();
                    const QString token = EnviaArquivoXMLNFe(pedido, nota["ID_NOTA_FISCAL"].Value());
                    IntegraNotaFiscal(nota["PROTOCOLO_INTEGRACAO_CARGA"].Value(), nota["PROTOCOLO_INTEGRACAO"].Value(),
                                      token, pedido);
                }
                BuscaCTesPorCarga(protocolo);
                BuscaMDFesPorCarga(protocolo);
            }
        } catch (const Exception& falha) {
            exibirErro("Erro ao resolver a Carga. (", falha.Message());
        }
        // The CT-e that came back, and those of an earlier resolve, whatever the first stage did.
        ImportaCTes();
    });
}

void TF_MultiCTe::BuscaCTesPorCarga(const Variant& protocolo)
{
    exibirLog("Iniciando Busca de CTEs por Carga.");
    exibirLog(" ");
    const Finally fim([this] { B_LocalizaClick(); });
    const ICTe cte = GetICTe(false, URLServico("CTe.svc"), CriaHTTPRIO());
    const auto resposta = cte.BuscarCTesPorCarga(int(protocolo.AsInteger()), PDFeXML, 0, Q_NotasFiscais.RecordCount());
    const cargas::Retorno retorno(resposta.get());
    const int codigo = retorno.Get_CodigoMensagem();
    // A reply without its result says nothing, and its code reads as 0: no success.
    const bool aceito = resposta && codigo >= 0 && codigo <= 299;
    // The documents stay out of the log, which keeps a single blank for them.
    if (aceito)
        FXMLResponse.clear();
    JulgaRetornoDaCarga(retorno, aceito, "BuscarCTesPorCarga", protocolo,
                        "Busca de CTEs por Carga realizada com sucesso!");
    for (const documentos::CTe& documento : retorno.Objeto<documentos::Pagina>().Itens<documentos::CTe>()) {
        const std::vector<qint64> pedidos = documento.Get_ProtocolosDePedidos();
        if (pedidos.empty())
            continue; // a CT-e that names no order has no row to go to
        const QString sigla = SiglaSituacaoCTe(documento.Get_SituacaoCTeSefaz());
        if (const QString recusa = RecusaDoDocumento("CT-e", documento.Get_Numero(), documento.Get_Chave(),
                                                     documento.Get_DataEmissao(), sigla);
            !recusa.isEmpty()) {
            exibirLog(recusa + " Resolva a carga de novo depois de conferir com a plataforma.", Color::Red);
            continue;
        }
        ExecSQL(sql::GravaCTe, {{"PROTOCOLO_INTEGRACAO", pedidos.front()},
                                {"CTE_NUMERO", documento.Get_Numero()},
                                {"CTE_SERIE", documento.Get_Serie()},
                                {"CTE_CHAVE_ACESSO", documento.Get_Chave()},
                                {"CTE_DATA_EMISSAO", MomentoDaPlataforma(documento.Get_DataEmissao(), true)},
                                {"CTE_SITUACAO", sigla},
                                {"CTE_XML", documento.Get_XML()},
                                {"CTE_PDF", QByteArray::fromBase64(documento.Get_PDF().toLatin1())}});
    }
}

void TF_MultiCTe::BuscaMDFesPorCarga(const Variant& protocolo)
{
    exibirLog("Iniciando Busca de MDFes por Carga.");
    exibirLog(" ");
    const Finally fim([this] { B_LocalizaClick(); });
    const IMDFe mdfe = GetIMDFe(false, URLServico("MDFe.svc"), CriaHTTPRIO());
    const auto resposta =
        mdfe.BuscarMDFesPorCarga(int(protocolo.AsInteger()), ApenasPDF, 0, Q_NotasFiscais.RecordCount());
    const cargas::Retorno retorno(resposta.get());
    const int codigo = retorno.Get_CodigoMensagem();
    const bool aceito = resposta && codigo >= 0 && codigo <= 299;
    if (aceito)
        FXMLResponse.clear();
    JulgaRetornoDaCarga(retorno, aceito, "BuscarMDFesPorCarga", protocolo,
                        "Busca de MDFes por Carga realizada com sucesso!");
    // The load keeps the last manifest written; each one is named in the log with where its DAMDFE lies, so that no
    // manifest of the load is unknown to the user.
    const auto manifestos = retorno.Objeto<documentos::Pagina>().Itens<documentos::MDFe>();
    for (const documentos::MDFe& documento : manifestos) {
        const QString sigla = SiglaSituacaoMDFe(documento.Get_StatusMDFe());
        if (const QString recusa = RecusaDoDocumento("MDF-e", documento.Get_Numero(), documento.Get_Chave(),
                                                     documento.Get_DataEmissao(), sigla);
            !recusa.isEmpty()) {
            exibirLog(recusa + " Resolva a carga de novo depois de conferir com a plataforma.", Color::Red);
            continue;
        }
        const QByteArray pdf = QByteArray::fromBase64(documento.Get_PDF().toLatin1());
        ExecSQL(sql::GravaMDFe, {{"PROTOCOLO_INTEGRACAO", protocolo},
                                 {"MDFE_NUMERO", documento.Get_Numero()},
                                 {"MDFE_SERIE", documento.Get_Serie()},
                                 {"MDFE_CHAVE_ACESSO", documento.Get_Chave()},
                                 {"MDFE_DATA_EMISSAO", MomentoDaPlataforma(documento.Get_DataEmissao(), true)},
                                 {"MDFE_SITUACAO", sigla},
                                 {"MDFE_PDF", pdf}});
        const QString numero = QString::number(documento.Get_Numero());
        QString linha = "MDF-e " + numero + " série " + QString::number(documento.Get_Serie()) + ", chave " +
                        documento.Get_Chave() + ", situação " + documento.Get_StatusMDFe();
        if (pdf.isEmpty())
            linha += ", sem DAMDFE.";
        else {
            const QString arquivo = TempFolder() + "MDFe_" + numero + ".PDF";
            WriteFile(arquivo, pdf);
            linha += ": DAMDFE em " + arquivo;
        }
        exibirLog(linha);
    }
    if (manifestos.size() > 1)
        exibirLog("A carga tem " + QString::number(manifestos.size()) + " MDF-e; o romaneio guarda o último, " +
                      QString::number(manifestos.back().Get_Numero()) + ".",
                  Color::Red);
}
