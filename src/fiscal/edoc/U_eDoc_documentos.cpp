// "Documentos" and "Certificados": the papers that travel with the invoices once they are authorised.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/BoletosAposEnvio.h"
#include "fiscal/edoc/Comprovantes.h"
#include "fiscal/edoc/Documentos.sql.h"
#include "fiscal/edoc/ImpressoesDocumentos.h"

#include "frame/Library.h"

#include <QScopeGuard>

using dsql = Documentos_sql;

namespace {

/// The duplicate layouts that an export of the library may print; none is written yet.
const QStringList LayoutsDuplicataHomologados = {
    "EX_EDOC_IMPRESSAO_DUPLICATA_HALVERN", "EX_EDOC_IMPRESSAO_DUPLICATA_ORLESCA", "EX_IMPRESSAO_DUPLICATA_HALVERN"};

/// The reports after the boletos are no part of them: a failure is told in the log and the next one runs.
void Relatorio(TF_eDoc& console, const QString& nome, const std::function<void()>& imprime)
{
    try {
        imprime();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        console.exibirLog(nome + ": " + QString::fromUtf8(erro.what()), Color::Red);
    }
}

} // namespace

// Refuses the whole selection when a single note does not qualify, naming all the offending ones
// in one message. It walks from the current row and leaves the query at its end, so a caller that
// needs a row afterwards must position it again.
void TF_eDoc::verificaSelecaoAutorizada(TDataSet& query)
{
    if (query.IsEmpty())
        Refuse("Atenção! Selecione uma nota para prosseguir! ");
    QStringList recusadas;
    for (; !query.Eof(); query.Next()) {
        const QString situacao = query["SITUACAO"].AsString();
        // A note issued in contingency may travel before its authorisation.
        const bool contingencia = (situacao == "D" || situacao == "P") && query["FORMA_EMISSAO"].AsInteger() != 1;
        // "D" with emission form 1 is refused and "D" with form 2 passes; "R" is refused under
        // either.
        if (situacao != "A" && !contingencia)
            recusadas << query["NUMERO_DOCUMENTO"].AsString();
    }
    if (!recusadas.isEmpty())
        Refuse("Não é permitido a impressão dos Documentos da(s) nota(s) " + recusadas.join(',') +
               " pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
               "Contingência! ");
}

// A count of zero open titles means that all are settled. The query takes no parameters, and it is
// called while the clause keys of the current selection are still filled.
bool TF_eDoc::titulosBaixados()
{
    return SelectValue(dsql::TitulosEmAberto).AsInteger() == 0;
}

void TF_eDoc::btnDocumentosClick()
{
    // An empty console has no company to read the account of: the refusal that the check of the selection would
    // give later comes first.
    if (!dataSetAtivo())
        Refuse("Atenção! Selecione uma nota para prosseguir! ");
    // The default account's type picks the route: three types go to the web boletos, "SM" goes on
    // below, and any other ends here without a message.
    const QString tipo = tipoRemessaContaPadrao(*this);
    if (tipo == "PM" || tipo == "PA" || tipo == "PG") {
        incluirBoletosBoletoWeb(*this);
        return;
    }
    if (tipo != "SM")
        return;

    // Read once, so that the same set of controls that was disabled is enabled again at the end.
    const bool semStatus = PaisSemConsultaStatus();
    const auto habilita = [this, semStatus](bool habilitar) {
        if (semStatus)
            habilitaControlesImpressao(habilitar, false);
        else
            habilitarBotoes(habilitar, false);
    };
    habilita(false);
    const auto fim = qScopeGuard([&habilita] { habilita(true); });

    if (abaCTeAtiva() || abaMDFeAtiva()) {
        documentosTransporte();
        return;
    }

    // Key 7 carries the selected notes to the query of financial documents, so it is cleared and
    // filled before the query is reopened.
    LimpaClausulaIn(7);
    for (TDataSet& nota : selecionarNFe())
        GravaClausulaIn(7, nota["ID_NOTA_FISCAL"]);
    Q_Documentos_Financeiros.Reopen();

    // The first document alone decides the line of business and the duplicate's SQL, which then
    // hold for the whole selection.
    Q_Documentos_Financeiros.First();
    const QString ramo = Q_Documentos_Financeiros.IsEmpty()
                             ? QString()
                             : RamoAtividadeEmpresa(Q_Documentos_Financeiros["CODIGO_EMPRESA"].Value());
    // For these two lines, MARCHANT above 0 or DISTRIBUIR "C" picks the marchant query. With
    // MARCHANT 0 and another DISTRIBUIR it is the method C query, unless the first document's
    // romaneio gives a count above 0, which switches to the one without titles. Every other line,
    // or no document at all, takes the plain query.
    if (ramo == "FRIG" || ramo == "SOAP") {
        if (Q_Documentos_Financeiros["MARCHANT"].AsInteger() > 0 ||
            Q_Documentos_Financeiros["DISTRIBUIR"].AsString() == "C") {
            sql_impressao_duplicata = dsql::Q_Duplicata_Marchant;
        } else {
            sql_impressao_duplicata = dsql::Q_Impressao_Duplicata_MetodoC;
            const Variant romaneio = Q_Documentos_Financeiros["SEQUENCIAL_ROMANEIO"].Value();
            if (SelectValue(dsql::Q_VerificaMarchant, {{"SEQUENCIAL_ROMANEIO", romaneio}}).AsInteger() > 0)
                sql_impressao_duplicata = dsql::Q_DuplicataSemTitulo;
        }
    } else {
        sql_impressao_duplicata = dsql::Q_Impressao_Duplicata;
    }

    {
        // Clears the three keys when the block ends, by a refusal or an error too, so that the
        // next run does not inherit these notes. They must last until then, as the prints inside
        // the block depend on them; the two reports after it run with the keys already empty.
        const Finally limpa([] {
            for (int chave : {7, 8, 9})
                LimpaClausulaIn(chave);
        });
        LimpaClausulaIn(8);
        LimpaClausulaIn(9);
        bool duplicatas = false;
        bool boletos = false;
        Variant empresa;
        for (TDataSet& documento : Q_Documentos_Financeiros) {
            // Duplicates go to key 8 and the rest to key 9. Documents marked "S", "N" and "S" put
            // two notes in key 8 and one in key 9, and both flags end up true.
            const bool duplicata = documento["DUPLICATA"].AsString() == "S";
            GravaClausulaIn(duplicata ? 8 : 9, documento["SEQUENCIAL_NOTA_SAIDA"]);
            (duplicata ? duplicatas : boletos) = true;
            // The last document's company stands for all of them; without documents it stays null.
            empresa = documento["CODIGO_EMPRESA"].Value();
        }

        TF_eDocImpressaoBoleto boleto;
        boleto.Empresa = empresa;
        boleto.EnviaBoletoApenasSeNaoExistir = 0;
        boleto.LogConsole = [this](const QString& texto) { exibirLog(texto, Color::Red); };

        if (duplicatas) {
            // Trimmed and put in capitals, so " padrao " still matches. The standard layout is
            // printed here, a listed name is called in the library, an empty setting prints no
            // duplicate and any other name is refused.
            const QString layout = LeConfiguracao("imprime_duplicata").AsString().trimmed().toUpper();
            if (layout == "PADRAO") {
                boleto.ImprimeDuplicatas();
            } else if (LayoutsDuplicataHomologados.contains(layout)) {
                try {
                    // The library's export receives the form variable of the console that is
                    // really running, so the two kinds of console are told apart here.
                    if (dynamic_cast<TF_eDoc_Nativo*>(this))
                        ChamaExportado(layout, F_eDoc_Nativo);
                    else
                        ChamaExportado(layout, F_eDoc);
                } catch (const ErroCarregandoDll&) {
                    // A library that does not load costs only the duplicates; the boletos and the
                    // voucher still have their turn.
                    ShowError("Não foi possível executar a impressão da(s) duplicata(s)!");
                }
            } else if (!layout.isEmpty()) {
                Refuse("Layout de Duplicata (" + layout +
                       ") não homologado para o eDoc! Verifique os parametros de configuração do sistema.");
            }
        }

        // The duplicates have had their turn by now. A note refused here holds back the boletos,
        // the voucher and the two reports after them.
        verificaSelecaoAutorizada(selecionarNFe());

        if (boletos) {
            // Settled titles bring only a warning, and the voucher still follows. With open
            // titles, the boletos come out only if boletosHomologados agrees; otherwise the step
            // is skipped without a message.
            if (titulosBaixados())
                Warn("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no "
                     "programa de Títulos a Receber.");
            else if (boletosHomologados())
                boleto.GerenciarGeracaoBoleto(opVisualizar, true, false);
        }

        // The selection's walk ended on its last note, whose voucher is the one shown.
        QVoucher.Reopen({{"ID_NOTAFISCAL", Q_NFeSelecionada["ID_NOTA_FISCAL"].Value()}});
        if (!QVoucher.IsEmpty())
            relatorioVoucher(QVoucher, LogoRelatorios())->Preview();
    }

    Relatorio(*this, "Canhotos Pendentes", [this] {
        Q_Relatorio.Reopen();
        if (!Q_Relatorio.IsEmpty())
            relatorioCanhotosPendentes(Q_Relatorio, LogoRelatorios())->Preview();
    });
    Relatorio(*this, "Vale Palete", [this] {
        // Like the voucher, this uses the note on which the selection's walk ended, so only the
        // last selected note has its pallet voucher shown.
        Q_ValePallet.Reopen({{"P_ID_NOTA_FISCAL", Q_NFeSelecionada["ID_NOTA_FISCAL"].Value()}});
        if (!Q_ValePallet.IsEmpty())
            relatorioValePallet(Q_ValePallet, LogoRelatorios())->Preview();
    });
}

// The check covers the whole selection before the first certificate, so one refused note means
// that none is printed.
void TF_eDoc::BtnCertificadosClick()
{
    TQuery& selecao = selecionarNFe();
    verificaSelecaoAutorizada(selecao);
    // The certificate form reads the note on which the selection stands.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        impressoesDocumentos().CertificadoInspecao(*this);
}
