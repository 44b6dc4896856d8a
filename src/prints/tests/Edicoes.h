// A sample invoice printed through a layout's export, as the invoiced-notes browser calls it.
#pragma once

#include "prints/NotaSaidaLayouts.h"
#include "sales/invoicing/U_Faturamento.h"
#include "sales/invoicing/U_Nota_Faturada.h"

#include "frame/Library.h"

#include "testing/Screen.h"

template <void (*Layout)(FormVar<TF_Nota_Faturada>&)>
void Exporta(FormVar<TF_Nota_Faturada>* form)
{
    Layout(*form);
}

using Export = void (*)(FormVar<TF_Nota_Faturada>*);
inline const std::map<QString, Export> Exports{
    {"ex_impressao_nota_saida_vespra_quarnby", &Exporta<ImprimeNotaSaidaVespraQuarnby>},
    {"ex_impressao_nota_saida_vespra_selwyn", &Exporta<ImprimeNotaSaidaVespraSelwyn>},
    {"ex_impressao_nota_saida_vespra", &Exporta<ImprimeNotaSaidaVespra>},
    {"ex_impressao_nota_saida_vespra_continuo", &Exporta<ImprimeNotaSaidaVespraContinuo>},
    {"ex_impressao_nota_saida_calder", &Exporta<ImprimeNotaSaidaVespraCalder>},
    {"ex_impressao_nota_saida_vespra_tuvell", &Exporta<ImprimeNotaSaidaVespraTuvell>},
    {"ex_impressao_nota_saida_orlesca", &Exporta<ImprimeNotaSaidaOrlesca>},
    {"ex_ImpressaoNotaSaidaOrlescaNovo", &Exporta<ImprimeNotaSaidaOrlescaNovo>},
};

inline void* Exportado(const QString& name, const std::type_info& signature)
{
    auto found = Exports.find(name);
    if (found == Exports.end() || signature != typeid(void(FormVar<TF_Nota_Faturada>*)))
        return nullptr;
    return reinterpret_cast<void*>(found->second);
}

// Load list 1 invoiced: order 7 (two instalments) and order 8 (one product, 350,00 of freight), company 1 whose last
// number is 1520; company 2's SIF is 9872.
struct Edicoes : ScreenTest {
    Edicoes()
    {
        FindExport = Exportado;
        Sql("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = 0");
        FaturaRomaneio(1);
    }
    ~Edicoes() override { FindExport = nullptr; }

    /// Prints the invoices of those orders with the layout, with the cursor on the last; `confirma` answers the set-up
    /// of each job.
    void Imprime(const QString& exportacao, std::initializer_list<int> pedidos, bool confirma = true)
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_NOTA_SAIDA = '" + exportacao + "'");
        auto& notas = Open(F_Nota_Faturada);
        notas.AbreRomaneio(1);
        for (int pedido : pedidos) {
            user.PickRow(notas.DBGrid1, {"NUMERO_PEDIDO", pedido},
                         pedido == *pedidos.begin() ? Qt::NoModifier : Qt::ControlModifier);
            if (confirma)
                prints.Confirm();
        }
        user.Click(notas.b_imprime_nota);
    }

    const DotMatrixPage& Pagina(size_t trabalho = 0, size_t pagina = 0)
    {
        return prints.Outputs.at(trabalho).Job.Pages.at(pagina);
    }

    Variant Nota(int pedido, const QString& coluna)
    {
        return SelectValue("SELECT " + coluna +
                           " FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = " + QString::number(pedido));
    }

    qint64 Sequencia(int empresa = 1)
    {
        return SelectValue("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = " +
                           QString::number(empresa))
            .AsInteger();
    }

    /// Order 8's body text with that many line breaks, so that its item area takes as many more lines.
    void Quebras(int quebras)
    {
        QString corpo;
        for (int i = 0; i < quebras; ++i)
            corpo += QString::number(i + 1) + "\r\n"; // short: the body text is cut at 450 characters
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES = NULL, OBSERVACOES_CORPO = '" + corpo +
            "' WHERE SEQUENCIAL_PEDIDO = 8");
    }
};
