// The sample company's standalone NF-e, authorised before the host first started: the authority of this machine
// knows them as it knows what it authorised itself, and a cancellation or a resolve never loses the authorisation.
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "host/notas/U_NotasAvulsas.h"
#include "host/vendas/tests/CaminhoHost.h"

namespace {

class CaminhoNotaAvulsa : public CaminhoHost {
protected:
    /// Opens the console on the standalone note's NF-e from "Notas avulsas" and runs the steps in it; returns its
    /// progress.
    QString Console(int nota, const std::function<void(TF_eDoc_Nativo&)>& passos)
    {
        QString progresso;
        Open<TF_NotasAvulsas>("Notas avulsas", [&](TF_NotasAvulsas& lista) {
            user.PickRow(lista.Grid, {"SEQUENCIAL_NOTA_SAIDA", nota});
            user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
                passos(console);
                progresso = console.RichProgresso.Text();
                user.Close(console);
            });
            user.Click(lista.B_NFe);
            user.Click(lista.B_Sair);
        });
        return progresso;
    }

    void Cancela(TF_eDoc& console)
    {
        user.Expect("Deseja realmente Cancelar esta(s) NFe(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            user.Type(dialogo.MemoJustificativaCancelamento, "Nota emitida para o cliente errado");
            user.Click(dialogo.SpeedButton3);
        });
        user.Click(console.btnCancela);
    }

    QString Nota(int id, const QString& colunas)
    {
        return SelectValue("SELECT " + colunas + " FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N", {{"N", id}})
            .AsString();
    }
};

} // namespace

TEST_F(CaminhoNotaAvulsa, TheSamplesAuthorisedNoteIsCancelledAtTheAuthority)
{
    const QString protocolo = Nota(947, "NUMERO_PROTOCOLO");
    const QString progresso = Console(947, [&](TF_eDoc_Nativo& console) { Cancela(console); });
    EXPECT_EQ(Nota(947, "SITUACAO"), "C") << progresso.toStdString();
    EXPECT_TRUE(progresso.contains("Cancelamento de NF-e homologado")) << progresso.toStdString();
    EXPECT_EQ(Nota(947, "NUMERO_PROTOCOLO"), protocolo);
    EXPECT_FALSE(Nota(947, "NUMERO_PROTOCOLO_CANCELAMENTO").isEmpty());
}

// The authority answers for what it does not know as the real one does, and the console then keeps the note's
// authorisation: a note that holds its protocol leaves processing for typing only through a recorded cancellation or
// denial.
TEST_F(CaminhoNotaAvulsa, ANoteTheAuthorityDoesNotKnowKeepsItsAuthorisationOnEveryRoadBackToTyping)
{
    struct Caso {
        const char* nome;
        const char* coluna;
        QString valor;
        /// What the authority answers to the cancellation.
        const char* resposta;
        /// The note's situation and protocol after the resolve.
        QString depois;
    };
    const QString chave = Nota(946, "CHAVE_ACESSO");
    const QString protocolo = Nota(946, "NUMERO_PROTOCOLO");
    const std::vector<Caso> casos{
        // The note's key is not the authority's: its cancellation is refused, the resolve finds nothing, and the
        // note waits in processing with its authorisation.
        {"unknown key", "CHAVE_ACESSO", QString(chave).replace(25, 9, "000009999"), "Chave de Acesso inexistente",
         "P/" + protocolo},
        // The cancellation names another authorisation: refused, and the resolve finds the note authorised.
        {"other protocol", "NUMERO_PROTOCOLO", "135000000000001",
         "Protocolo de Autorização de Uso difere do cadastrado", "A/" + protocolo},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A', CHAVE_ACESSO = :C, NUMERO_PROTOCOLO = :P "
            "WHERE ID_NOTA_FISCAL = 946",
            {{"C", chave}, {"P", protocolo}});
        Sql(QString("UPDATE TALVO_NFE.NOTA_FISCAL SET %1 = :V WHERE ID_NOTA_FISCAL = 946").arg(caso.coluna),
            {{"V", caso.valor}});
        QString progresso = Console(946, [&](TF_eDoc_Nativo& console) { Cancela(console); });
        EXPECT_TRUE(progresso.contains(caso.resposta)) << progresso.toStdString();
        EXPECT_EQ(Nota(946, "SITUACAO"), "P") << progresso.toStdString();

        progresso = Console(946, [&](TF_eDoc_Nativo& console) { user.Click(console.btnResolve); });
        EXPECT_EQ(Nota(946, "SITUACAO || '/' || NUMERO_PROTOCOLO"), caso.depois) << progresso.toStdString();
        if (caso.depois.startsWith('P'))
            EXPECT_TRUE(
                progresso.contains("tem o protocolo de autorização " + protocolo + " e não volta para Digitação"))
                << progresso.toStdString();
    }
}

// Back from the console the list shows what it did: the note in typing that "Envia" numbered and authorised is
// listed under its number, and stays the current row. Until then the list names it by the ID the console shows.
TEST_F(CaminhoNotaAvulsa, TheListShowsTheNumberThatTheConsoleGaveTheNote)
{
    Open<TF_NotasAvulsas>("Notas avulsas", [&](TF_NotasAvulsas& lista) {
        QStringList campos;
        for (const GridColumn* coluna : lista.Grid.VisibleColumns())
            campos << coluna->FieldName() + "=" + coluna->Caption();
        EXPECT_TRUE(campos.contains("SEQUENCIAL_NOTA_SAIDA=ID")) << campos.join(", ").toStdString();

        user.PickRow(lista.Grid, {"SEQUENCIAL_NOTA_SAIDA", 884});
        EXPECT_TRUE(lista.Q_Lista["NOTA_SAIDA"].IsNull());
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
            user.Click(console.btnEnvia);
            user.Close(console);
        });
        user.Click(lista.B_NFe);

        EXPECT_EQ(Nota(884, "SITUACAO"), "A");
        EXPECT_EQ(lista.Q_Lista["SEQUENCIAL_NOTA_SAIDA"].AsInteger(), 884);
        EXPECT_EQ(lista.Q_Lista["NOTA_SAIDA"].AsString(), Nota(884, "NUMERO_DOCUMENTO"));
        user.Click(lista.B_Sair);
    });
}

// The company keeps a moment of authorisation as the authority's reply names it, on Brasília's clock, whatever the
// machine's zone: the sample's authorised note holds the moment that the authority answers for it, and the authority
// knows the notes of earlier runs at the instant it authorised them.
TEST_F(CaminhoNotaAvulsa, AMomentOfAuthorisationIsTheAuthoritysWhateverTheMachinesZone)
{
    const QString autorizacao = Nota(946, "TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')");
    Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 946");
    const QString progresso = Console(946, [&](TF_eDoc_Nativo& console) { user.Click(console.btnResolve); });
    EXPECT_EQ(Nota(946, "SITUACAO || ' ' || TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')"), "A " + autorizacao)
        << progresso.toStdString();
}

// A return of goods to a supplier names the supplier in the console as a sale names its customer.
TEST_F(CaminhoNotaAvulsa, TheConsoleNamesTheSupplierOfAReturn)
{
    Console(885, [&](TF_eDoc_Nativo& console) {
        EXPECT_EQ(console.T_Entidade.Caption(), "401");
        EXPECT_EQ(
            console.T_Nome.Caption(),
            SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 401").AsString());
        EXPECT_FALSE(console.T_Nome.Caption().isEmpty());
    });
}
