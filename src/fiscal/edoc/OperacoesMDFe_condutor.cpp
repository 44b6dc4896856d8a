// A driver added to an authorised manifest: an event that both consoles ask of the document server.
#include "fiscal/edoc/OperacoesMDFe.h"

#include "fiscal/edoc/OperacoesMDFe.sql.h"

#include "fiscal/edoc/U_eDoc.h"
#include "frame/Pesquisa.h"
#include "frame/U_TALVO.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"

using sql = OperacoesMDFe_sql;

Variant OperacoesMDFe::pesquisarCondutor()
{
    // Both fields are given by position in the query, so a change to the column order of
    // Q_PesquisaCondutor has to be matched here.
    return Pesquisar({.Sql = sql::Q_PesquisaCondutor, .ResultField = 1, .DefaultField = 3});
}

// The driver is chosen and read once, before the manifests are selected, and the same row then
// serves each of them. A failure in the run has already been shown in a dialog by
// adicionarCondutor; here its text goes to the log.
void OperacoesMDFe::inserirCondutorMDFe()
{
    const Variant codigo = pesquisarCondutor();
    // Leaving the search without a choice gives Null and ends the operation with nothing logged or
    // sent.
    if (codigo.IsNull())
        return;
    const auto condutor = CriaQuery(sql::Q_DadosCondutorMDFe, {{"CODIGO_FUNCIONARIO", codigo}});
    console.exibirLog("Configurando a Inserção do Condutor...");
    if (condutor.IsEmpty()) {
        console.exibirLog("Condutor " + codigo.AsString() + "não localizado...", Color::Red);
        return;
    }
    TQuery& selecao = console.selecionarMDFe();
    try {
        adicionarCondutor(selecao, condutor);
    } catch (const EAbort&) {
        // An abort goes up as it came: it is neither logged nor followed by the ticks being put
        // back.
        throw;
    } catch (const std::exception& erro) {
        remarcarSelecaoMDFe(selecao);
        console.exibirLog({}, Color::Red);
        console.exibirLog(QString::fromUtf8(erro.what()), Color::Red);
    }
}

// Works manifest by manifest, each with its own transaction: if the third fails, the first two
// stay recorded and the later ones are not tried.
void OperacoesMDFe::adicionarCondutor(TQuery& selecao, const TDataSet& condutor)
{
    for (TDataSet& escolhido : selecao) {
        // The state is tested as each row comes up, not for the whole selection beforehand. With
        // states A, A, E the first two get the driver, and the third ends the run with the
        // warning.
        if (escolhido["SITUACAO_MDFE"].AsString() != "A") {
            Warn("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!");
            console.RichProgresso.Clear();
            return;
        }
        const int id = escolhido["ID_MDFE"].AsInteger();
        console.exibirLog("Configurando a Inserção do Condutor...");
        try {
            Transaction transacao;
            const auto mdfe = CriaQuery(sql::Q_EncerramentoMDFe, {{"ID_MDFE", id}});
            console.exibirLog("Carregando dados Condutor...");
            console.exibirLog("Recebendo Retorno...");
            // Every value goes URL-encoded, so that no "&", "=" or "+" of a name or of the time zone starts
            // another field of the request.
            const QString retorno = console.servidor.Post("/DivavadUDUDar/mdfe/inccond",
                                                          {{"ChaveNota", mdfe["CHAVE_ACESSO"].AsString()},
                                                           {"DHEvento", mdfe["DATA_HORA_EVENTO"].AsString()},
                                                           {"NumProtocolo", mdfe["NUMERO_PROTOCOLO"].AsString()},
                                                           {"SequenciaEvento", "1"},
                                                           {"Documento", "ICO"},
                                                           {"NomeCondutor", condutor["NOME"].AsString()},
                                                           {"CPFCondutor", condutor["CPF_CNPJ"].AsString()}});
            console.servidor.validaException(retorno);
            // The server's line (protocol, status, reason) names the manifest by the request alone: the driver is
            // the manifest's only once the authority registered the event under a protocol that shows.
            const QStringList campos = console.servidor.Campos(retorno);
            // Field 0 is the protocol, 1 the status and the rest the reason, joined again with
            // spaces in case it was split too. A reply with fewer than two fields gives an empty
            // status, so it counts as a refusal and is raised whole.
            if (campos.value(1).trimmed() != "135")
                Raise(campos.mid(2).join(' ').trimmed().isEmpty() ? retorno : campos.mid(2).join(' ').trimmed());
            // An empty text means that the protocol is accepted; any other text is the reason for
            // the refusal.
            if (const QString recusa = RecusaDoProtocolo({.prova = "inclusão do condutor"}, campos.value(0));
                !recusa.isEmpty())
                Raise(recusa);
            TQuery(sql::GravaCondutorMDFe)
                .ExecSQL({{"ID_MDFE", id},
                          {"ID_ENTIDADE", condutor["ID_ENTIDADE"]},
                          {"NOME", condutor["NOME"]},
                          {"CPF", condutor["CPF_CNPJ"]}});
            // Reached only when the reply passed both checks and the row was written.
            transacao.Commit();
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            ShowError("Ocorreu um erro durante a Inserção do Condutor da MDFe.\rVerifique a mensagem destacada em "
                      "vermelho no campo \"Progresso\" !");
            // Thrown again to stop the loop and to bring the text to inserirCondutorMDFe, which
            // writes the red message that the dialog points to.
            throw Exception(QString::fromUtf8(erro.what()));
        }
    }
}
