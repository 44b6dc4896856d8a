#include "purchasing/notas/U_Notas_Destinadas_Mde.h"

#include "platform/ui/Layout.h"

namespace {

const QStringList EventosNFe{"Conhecimento da Operação", "Confirmação da Operação", "Desconhecimento da Operação",
                             "Operação não realizada"};
const QStringList EventosCTe{"Desacordo", "Cancelamento Desacordo"};

} // namespace

// One event goes to the authority for every key marked, so the keys must all take it. NF-e and CT-e marked together are
// refused, rather than sent as the kind of the last one marked; CT-e in disagreement marked with others are refused
// whichever comes first, also when the first has no event yet: taking that empty one as the reference would cancel a
// disagreement that the others never registered.
SelecaoManifestacao AvaliaSelecao(const std::vector<DocumentoDestinado>& documentos)
{
    SelecaoManifestacao selecao;
    QSet<QString> especies;
    int emDesacordo = 0, semDesacordo = 0;
    for (const DocumentoDestinado& documento : documentos) {
        if (!documento.marcado)
            continue;
        especies << documento.especie;
        selecao.especie = documento.especie;
        selecao.chaves << documento.chave;
        if (documento.especie == "CTE")
            ++(documento.mdeDescricao.toUpper() == "DESACORDO" ? emDesacordo : semDesacordo);
    }
    // Every CT-e without a disagreement counts against those in one, wherever it stands in the list: one event goes
    // to all the keys, and a cancellation sent for a key that never disagreed would only come back refused.
    if (selecao.chaves.isEmpty() || selecao.chaves.size() > 50)
        selecao.recusa = "Selecione no mímino 1 chave e no máximo 50 chaves.";
    else if (especies.size() > 1)
        selecao.recusa = "Não é permitido selecionar NF-e e CTe simultaneamente!";
    else if (selecao.especie == "CTE" && emDesacordo > 0 && semDesacordo > 0)
        selecao.recusa = "As chaves selecionadas estão com situação MDe Diferentes. Por favor verifique!";
    selecao.emDesacordo = selecao.especie == "CTE" && emDesacordo > 0 && semDesacordo == 0;
    return selecao;
}

std::vector<LinhaLog> LinhasDoRetorno(const QString& retorno, const QString& delimitador)
{
    std::vector<LinhaLog> linhas;
    if (retorno.contains("AUTORIZADA" + delimitador) || retorno.contains("AUTORIZADA,"))
        linhas.push_back({"Operação executada com sucesso!", Color::Green});
    if (retorno.contains("Duplicidade de evento"))
        linhas.push_back({"Essa operação já foi executada!", Color::Green});
    if (retorno.contains("REJEITADA"))
        linhas.push_back({retorno, Color::Red});
    if (retorno.contains("EXCEPTION"))
        linhas.push_back({retorno, Color::Red});
    return linhas;
}

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde() : TFilter5("Manifestação do Destinatário")
{
    B_OK.SetCaption("Envia");
    cxDataEvento.SetDate(Now());
    edFuso.SetText("-03:00");
    SetBody(Form{
        {"Chaves", Memo1},
        {"Data Evento", Row{cxDataEvento, "Fuso", edFuso, Stretch}},
        {"Evento", Row{ComboBox1, Stretch}},
        {"Justificativa", Memo2},
    });
}

void TF_Notas_Destinadas_Mde::Prepara(const SelecaoManifestacao& selecao)
{
    especie = selecao.especie;
    Memo1.SetText(selecao.chaves.join('\n'));
    if (especie != "CTE") {
        ComboBox1.SetItems(EventosNFe);
        ComboBox1.SetItemIndex(0);
        ComboBox1.SetEnabled(true);
        return;
    }
    ComboBox1.SetItems(EventosNFe + EventosCTe);
    ComboBox1.SetItemIndex(selecao.emDesacordo ? 5 : 4);
    ComboBox1.SetEnabled(false);
}

QString TF_Notas_Destinadas_Mde::TipoEvento() const
{
    static const char* const tipos[] = {"2", "1", "3", "4", "1", "2"};
    const int evento = ComboBox1.ItemIndex();
    return evento >= 0 && evento < 6 ? tipos[evento] : QString();
}

QString TF_Notas_Destinadas_Mde::Justificativa() const
{
    // The NF-e's acknowledgement and confirmation carry none.
    if (especie == "NFE" && ComboBox1.ItemIndex() < 2)
        return {};
    return Memo2.Text();
}
