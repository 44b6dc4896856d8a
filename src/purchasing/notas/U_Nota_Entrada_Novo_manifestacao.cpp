// The recipient's manifestation of the documents found at the authority: the marked keys, the event chosen in the
// dialog, and the authority's answer to each key in the tab's log.
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include "platform/ui/Application.h"

#include "purchasing/notas/U_Nota_Entrada_Novo_manifestacao.sql.h"
#include "purchasing/notas/U_Notas_Destinadas_Mde.h"
#include <QRegularExpression>

using sql = U_Nota_Entrada_Novo_manifestacao_sql;

void TF_Nota_Entrada_Novo::b_mdeClick()
{
    if (grd_ImportacaoXml.RowCount() == 0)
        return;
    if (QtdeSelecionadas() == 0) {
        RegistraResultado("Nenhuma nota foi selecionada para Manifestar!", Color::Red);
        return;
    }
    CarregaParametrosXml();
    auto dialogo = F_Notas_Destinadas_Mde.Scoped();
    if (!Q_ParametrosEDoc["FUSO_HORARIO"].IsNull())
        dialogo->edFuso.SetText(Q_ParametrosEDoc["FUSO_HORARIO"].AsString());
    dialogo->Memo1.SetText({});

    std::vector<DocumentoDestinado> documentos;
    for (const GridRow& row : grd_ImportacaoXml.Rows())
        documentos.push_back({row["Check"].AsInteger() == 1, row["ESPECIE"].AsString(), row["CHAVE"].AsString(),
                              row["MDEDESCRICAO"].AsString()});
    const SelecaoManifestacao selecao = AvaliaSelecao(documentos);
    redtResultado.Clear();
    if (!selecao.recusa.isEmpty()) {
        RegistraResultado(selecao.recusa, Color::Red);
        return;
    }
    dialogo->Prepara(selecao);
    if (dialogo->Execute())
        EnviaManifestacao(selecao.especie, *dialogo);
}

void TF_Nota_Entrada_Novo::EnviaManifestacao(const QString& especie, const TF_Notas_Destinadas_Mde& dialogo)
{
    const WaitCursor ampulheta;
    redtResultado.Clear();
    CarregaParametrosXml();
    const QStringList chaves = dialogo.Memo1.Text().split(QRegularExpression("\r?\n"));
    ProgressBar1.SetMax(static_cast<int>(chaves.size()) - 1);
    ProgressBar1.SetVisible(true);
    Finally esconde{[this] { ProgressBar1.SetVisible(false); }};
    for (qsizetype i = 0; i < chaves.size(); ++i) {
        const QString chave = chaves[i].trimmed();
        if (chave.isEmpty())
            continue;
        ProgressBar1.SetPosition(static_cast<int>(i));
        if (especie != "NFE" && especie != "CTE")
            continue;
        if (especie == "NFE") {
            RegistraResultado("Chave: " + chave, Color::Black);
            RegistraResultado("Enviando MDe a Sefaz...", Color::Blue);
        }
        ExecSQL(sql::ManifestoIndividual, {{"pv_manifesto_tipo", dialogo.TipoEvento()},
                                           {"pv_tipo_consulta", especie},
                                           {"pv_chave", chave},
                                           {"pv_codigo_empresa", Combo_Empresa.KeyValue().AsInteger()},
                                           {"pv_justificativa", dialogo.Justificativa()}});
        const QString retorno = SelectValue(sql::Q_ResultadoCiencia, {{"CHAVE", chave}}).AsString();
        for (const LinhaLog& linha : LinhasDoRetorno(retorno, e_delimitador))
            RegistraResultado(linha.texto, linha.cor);
    }
    // The rows take the situations of the events just recorded, from which the next manifestation of the same keys
    // chooses its event (a CT-e in disagreement is offered the cancellation); the log of the returns stays.
    vLimpaMemo = false;
    const auto limpa = qScopeGuard([this] { vLimpaMemo = true; });
    B_LocalizaClick();
}
