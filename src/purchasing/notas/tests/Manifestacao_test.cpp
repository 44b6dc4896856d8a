/*
 * Checks which selections of destined fiscal documents may be manifested, how the answer to a
 * sending becomes coloured log lines, and what the dialog offers for a selection. AvaliaSelecao
 * turns ticked documents into a SelecaoManifestacao with a refusal text, the keys and the
 * disagreement flag. The dialog tests hand that result straight to Prepara, which has to run
 * before the event type and the justification are read. The first two tests are plain functions on
 * values; the dialog ones use the ScreenTest fixture and its simulated user.
 */
#include "purchasing/notas/U_Notas_Destinadas_Mde.h"

#include "testing/Columns.h"
#include "testing/Screen.h"

#include <QRegularExpression>

namespace {

// Ticked unless the case says otherwise. The event text stays empty, because the NF-e cases turn
// on the tick and the count, not on an earlier event.
DocumentoDestinado NFe(const QString& chave, bool marcado = true)
{
    return {marcado, "NFE", chave, {}};
}

DocumentoDestinado CTe(const QString& chave, const QString& mde = {})
{
    return {true, "CTE", chave, mde};
}

using Manifestacao = ScreenTest;

} // namespace

TEST(AvaliaSelecao, TakesOneKindOfDocumentAndCTeAllInDisagreementOrNoneInIt)
{
    struct Caso {
        std::vector<DocumentoDestinado> documentos;
        QString recusa;
        bool emDesacordo;
    };
    const QString mistas = "As chaves selecionadas estão com situação MDe Diferentes. Por favor verifique!";
    const Caso casos[] = {
        {{NFe("1"), NFe("2", false), NFe("3")}, "", false},
        {{NFe("1", false)}, "Selecione no mímino 1 chave e no máximo 50 chaves.", false},
        // A selection of both kinds is refused, whichever comes last.
        {{NFe("1"), CTe("2")}, "Não é permitido selecionar NF-e e CTe simultaneamente!", false},
        {{CTe("1"), NFe("2")}, "Não é permitido selecionar NF-e e CTe simultaneamente!", false},
        {{CTe("1", "Desacordo"), CTe("2", "DESACORDO")}, "", true},
        {{CTe("1"), CTe("2", "Cancelamento Desacordo")}, "", false},
        // Mixed in any order, also when the first has no event at all.
        {{CTe("1", "Desacordo"), CTe("2")}, mistas, false},
        {{CTe("1"), CTe("2", "Desacordo"), CTe("3", "Desacordo")}, mistas, false},
    };
    for (const Caso& caso : casos) {
        const SelecaoManifestacao selecao = AvaliaSelecao(caso.documentos);
        EXPECT_EQ(selecao.recusa, caso.recusa) << selecao.chaves.join(',').toStdString();
        EXPECT_EQ(selecao.emDesacordo, caso.emDesacordo) << selecao.chaves.join(',').toStdString();
    }

    // Both sides of the upper limit: the ticked keys "0" to "49" make 50 and pass, and "50", the
    // fifty-first, brings the refusal.
    std::vector<DocumentoDestinado> cinquenta;
    for (int i = 0; i < 50; ++i)
        cinquenta.push_back(NFe(QString::number(i)));
    EXPECT_EQ(AvaliaSelecao(cinquenta).recusa, "");
    cinquenta.push_back(NFe("50"));
    EXPECT_EQ(AvaliaSelecao(cinquenta).recusa, "Selecione no mímino 1 chave e no máximo 50 chaves.");
}

TEST(LinhasDoRetorno, ReportEachAnswerByEachTestOnItsOwn)
{
    using L = std::vector<LinhaLog>;
    const LinhaLog sucesso{"Operação executada com sucesso!", Color::Green};
    EXPECT_EQ(LinhasDoRetorno("AUTORIZADA|135|Evento registrado", "|"), L{sucesso});
    EXPECT_EQ(LinhasDoRetorno("AUTORIZADA,135", "|"), L{sucesso});
    EXPECT_EQ(LinhasDoRetorno("Duplicidade de evento", "|"), (L{{"Essa operação já foi executada!", Color::Green}}));
    // The tests on the text do not exclude one another. This answer holds both words, so it gives
    // the green line first and then a red one that repeats the whole answer.
    EXPECT_EQ(LinhasDoRetorno("AUTORIZADA,REJEITADA|573", "|"), (L{sucesso, {"AUTORIZADA,REJEITADA|573", Color::Red}}));
    EXPECT_EQ(LinhasDoRetorno("EXCEPTION|sem conexão", "|"), (L{{"EXCEPTION|sem conexão", Color::Red}}));
    EXPECT_TRUE(LinhasDoRetorno("AUTORIZADA;", "|").empty());
}

TEST_F(Manifestacao, TheDialogOffersTheEventsOfTheSelectionAndSendsTheirJustification)
{
    auto dialogo = F_Notas_Destinadas_Mde.Scoped();
    EXPECT_EQ(dialogo->Caption(), "Manifestação do Destinatário");
    EXPECT_EQ(dialogo->B_OK.Caption(), "Envia");

    dialogo->Prepara(AvaliaSelecao({NFe("3525"), NFe("3526")}));
    EXPECT_EQ(dialogo->Memo1.Text().split(QRegularExpression("\r?\n")), (QStringList{"3525", "3526"}));
    EXPECT_EQ(dialogo->ComboBox1.Count(), 4);
    EXPECT_TRUE(dialogo->ComboBox1.Enabled());
    EXPECT_EQ(dialogo->ComboBox1.Text(), "Conhecimento da Operação");
    // Typed once and never cleared: the text outlives the later calls to Prepara. Whether
    // Justificativa hands it over depends on the event, so the first event gives an empty string
    // and the third gives the text.
    dialogo->Memo2.SetText("mercadoria não recebida");
    EXPECT_EQ(dialogo->TipoEvento(), "2");
    EXPECT_EQ(dialogo->Justificativa(), "");
    // The type sent is not the position plus one: position 0 sends "2" and position 2 sends "3".
    dialogo->ComboBox1.SetItemIndex(2);
    EXPECT_EQ(dialogo->TipoEvento(), "3");
    EXPECT_EQ(dialogo->Justificativa(), "mercadoria não recebida");

    dialogo->Prepara(AvaliaSelecao({CTe("5701", "Desacordo")}));
    EXPECT_EQ(dialogo->ComboBox1.Text(), "Cancelamento Desacordo");
    EXPECT_FALSE(dialogo->ComboBox1.Enabled());
    EXPECT_EQ(dialogo->TipoEvento(), "2");
    dialogo->Prepara(AvaliaSelecao({CTe("5701")}));
    EXPECT_EQ(dialogo->ComboBox1.Text(), "Desacordo");
    EXPECT_EQ(dialogo->TipoEvento(), "1");
    EXPECT_EQ(dialogo->Justificativa(), "mercadoria não recebida");
    user.Screenshot(*dialogo);
}

// The justification is kept in the event's history: it takes no more than that column holds.
TEST_F(Manifestacao, TheJustificationTakesNoMoreThanItsColumnHolds)
{
    auto dialogo = F_Notas_Destinadas_Mde.Scoped();
    dialogo->Prepara(AvaliaSelecao({CTe("5701")}));
    dialogo->Show();
    ExpectEachTakesWhatItsColumnHolds(user, {{dialogo->Memo2, 1000}});
}
