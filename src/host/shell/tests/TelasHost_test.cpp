// What the host's own lists show on the sample company: descriptions rather than codes, numbers in the Brazilian form.
#include "host/devolucao/U_DevolucaoProdutos.h"
#include "host/devolucao/U_DevolucoesClientes.h"
#include "host/notas/U_NotasAvulsas.h"
#include "host/notas/U_NotasServico.h"
#include "host/payments/U_Enviar_Pagamento_Banco.h"
#include "testing/GridTexts.h"
#include "testing/HostTest.h"

#include <QRegularExpression>

namespace {

class TelasHost : public HostTest {
protected:
    /// Every cell of the grid's visible columns, none a bare code such as "A" or a number with a decimal point.
    void ExpectReadable(const TDBGrid& grid)
    {
        static const QRegularExpression codigo("^[A-Z]$"), ponto(R"(^-?\d+\.\d+$)");
        int celulas = 0;
        for (const GridColumn* column : grid.VisibleColumns())
            for (const QString& text : ColumnTexts(grid, column->FieldName())) {
                ++celulas;
                EXPECT_FALSE(text.trimmed().contains(codigo)) << column->Caption() << ": " << text;
                EXPECT_FALSE(text.trimmed().contains(ponto)) << column->Caption() << ": " << text;
            }
        EXPECT_GT(celulas, 0) << "the sample company has rows here";
    }
};

} // namespace

TEST_F(TelasHost, ListsShowDescriptionsAndBrazilianNumbers)
{
    Open<TF_NotasAvulsas>("Notas avulsas", [&](TF_NotasAvulsas& form) {
        ExpectReadable(form.Grid);
        user.Click(form.B_Sair);
    });
    Open<TF_DevolucoesClientes>("Devoluções de clientes", [&](TF_DevolucoesClientes& form) {
        ExpectReadable(form.Grid);
        user.Click(form.B_Sair);
    });
    Open<TF_NotasServico>("Notas avulsas de serviço", [&](TF_NotasServico& form) {
        ExpectReadable(form.Grid);
        user.Click(form.B_Sair);
    });
    Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& form) {
        ExpectReadable(form.Grid);
        user.Click(form.B_Sair);
    });
    Open<TF_DevolucaoProdutos>("Devolução de produtos", [&](TF_DevolucaoProdutos& form) {
        user.TypeAndLeave(form.E_Pedido, "1");
        ExpectReadable(form.Grid);
        EXPECT_EQ(ColumnTexts(form.Grid, "TIPO_UNIDADE_MEDIDA"), (QStringList{"Unidade", "Peso"}));
        user.Click(form.B_Sair);
    });
}
