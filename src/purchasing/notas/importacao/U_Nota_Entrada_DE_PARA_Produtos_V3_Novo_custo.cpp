// The older screens' refresh of a new note's average unit costs: each item costed again through the chain of earlier
// notes, with the note's totals as the incoming-invoice list holds them.
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "frame/U_TALVO.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/itens/CustoMedio.h"
#include "purchasing/notas/itens/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "purchasing/notas/importacao/TelasAntigas.sql.h"

void TF_ImportacaoXml::atualizaDadosCustoMedioUnitario(const Variant& nota)
{
    if (!geraCustoMedio)
        return;
    TF_Nota_Entrada_Novo& lista = *F_Nota_Entrada_Novo;
    if (lista.telaChamadaNotaEntrada) {
        // The list that started the import is left on the company at work alone.
        lista.Q_Empresa.Close();
        lista.Q_Empresa.SetSQL(TelasAntigas_sql::EmpresaDaImportacao);
        lista.Q_Empresa.Param("CODIGO_EMPRESA") = EmpresaAtual();
        lista.Q_Empresa.Open();
        lista.FormShow();
    }
    // The item's cost shares out the note's totals, which are read from the list's current row: the new note's.
    TQuery& notas = PosicionaLista(nota, CodigoEmpresa);
    TF_Nota_Entrada_Detalhe_Novo& editor = *F_Nota_Entrada_Detalhe_Novo;
    TQuery& itens = editor.Q_Item_Entrada;
    itens.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    editor.Sessao.solicita_boletim_ocorrencia = 0;
    editor.MainTable = notas;
    const bool antiga = Perfil.layout == PerfilImportacao::Layout::NFe200;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        itens.Edit();
        if (antiga) {
            item_entrada::CalculaValorUnitarioCustoMedio(itens, notas);
        } else {
            TF_Nota_Entrada_Detalhe_Item_Novo& item = editor.EditorItem();
            item.MainTable = itens;
            item.Valor_Unitario();
        }
        // The row keeps what the cost wrote into it: the cost, the differential it worked out first and, on the
        // older road, the form and the depreciation base. The rest of the row is the import's: posting it through the
        // editor's dataset would run the checks of a typed item and write back what the import left empty.
        NamedValues custo{{"SEQUENCIAL_ITEM_ENTRADA", itens["SEQUENCIAL_ITEM_ENTRADA"].Value()}};
        for (const char* campo : {"VALOR_UNITARIO", "BASE_DIFERENCIAL_ALIQUOTA", "VALOR_DIFERENCIAL_ALIQUOTA",
                                  "FORMA_CALCULO_DIFAL", "VALOR_BASE_DEPRECIACAO_BEM"})
            custo.push_back({campo, itens[campo].Value()});
        itens.Cancel();
        ExecSQL(TelasAntigas_sql::AtualizaCustoMedio, custo);
    }
    itens.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}
