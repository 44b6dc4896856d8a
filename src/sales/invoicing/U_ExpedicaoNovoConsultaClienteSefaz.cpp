/*
 * Checks the customers of a load list in the state taxpayer register and shows the answers, one
 * grid row per order. gerenciaConsultaClienteSefaz stores the list and opens the form if a
 * category asks for the check; FormShow then runs Consulta, which fills the grid and leaves its
 * outcome in bloqueado, sMsg and qtdeNaoConsultado for the caller to read afterwards.
 * validarPedidosSemConsulta is a separate step that combines a user right with the confirmation
 * login defined at the end.
 */
#include "sales/invoicing/U_ExpedicaoNovoConsultaClienteSefaz.h"

#include "sales/invoicing/U_ExpedicaoNovoConsultaClienteSefaz.sql.h"
#include "sales/invoicing/U_SEFAZ.h"

#include "platform/ui/Layout.h"

using sql = U_ExpedicaoNovoConsultaClienteSefaz_sql;

TF_ExpedicaoNovoConsultaClienteSefaz::TF_ExpedicaoNovoConsultaClienteSefaz() : TF_Single_Form5("Consulta Cliente Sefaz")
{
    SetSize(130, 16);
    SetBody(DBGrid1);
    DBGrid1.SetColumns({
        {"NUMERO_PEDIDO", "Pedido"},
        {"CODIGO_CLIENTE", "Cliente"},
        {"RAZAO_SOCIAL", "Razão Social", Col::Width{40}},
        {"CGC", "CNPJ"},
        {"UF", "UF"},
        {"SITUACAO", "Situação na Sefaz", Col::Width{30}},
    });
    DBGrid1.OnDrawCell = [](GridCell& cell) {
        // The prefix singles out answer 1 alone: "NÃO CONTRIBUINTE" and "NÃO FOI POSSÍVEL
        // CONSULTAR" also begin with "NÃO" but stay uncoloured.
        if (cell["SITUACAO"].AsString().startsWith("NÃO HABILITADO"))
            cell.color = Color::Red;
    };
}

void TF_ExpedicaoNovoConsultaClienteSefaz::gerenciaConsultaClienteSefaz(double romaneio)
{
    romaneioConsulta = romaneio;
    // Reset here as well as in Consulta, because when no category asks the form is not shown and
    // the results of an earlier list would otherwise remain.
    bloqueado = false;
    qtdeNaoConsultado = 0;
    sMsg.clear();
    if (SelectValue(sql::CategoriasConsultam, {{"SEQUENCIAL_ROMANEIO", romaneio}}).AsInteger() > 0)
        ShowModal();
}

void TF_ExpedicaoNovoConsultaClienteSefaz::FormShow()
{
    TF_Single_Form5::FormShow();
    Consulta();
}

void TF_ExpedicaoNovoConsultaClienteSefaz::Consulta()
{
    bloqueado = false;
    qtdeNaoConsultado = 0;
    sMsg.clear();
    Q_Consulta.Close();
    Q_Consulta.Open();

    // The order list holds the register's form; without it, this form keeps one of its own.
    TF_SEFAZ* sefaz = F_SEFAZ.Get();
    if (!sefaz)
        sefaz = &F_SEFAZ.Create(*this);

    // A customer of several orders is asked once.
    QHash<qint64, int> respostas;
    for (TDataSet& pedido : CriaQuery(sql::PedidosConsulta, {{"SEQUENCIAL_ROMANEIO", romaneioConsulta}})) {
        const qint64 cliente = pedido["CODIGO_CLIENTE"].AsInteger();
        QString situacao;
        // Customers whose TIPO_PESSOA is not "J" are listed without a query and neither block the
        // list nor count as unconsulted.
        if (pedido["TIPO_PESSOA"].AsString() != "J") {
            situacao = "NÃO CONTRIBUINTE";
        } else {
            // The answer is kept by customer code, so the CNPJ, UF and company of that customer's
            // first order decide it for the others.
            if (!respostas.contains(cliente))
                respostas[cliente] =
                    sefaz->ConsultaCNPJ(pedido["CGC"].AsString(), pedido["UF"].AsString(), pedido["CODIGO_EMPRESA"]);
            const int resposta = respostas[cliente];
            if (resposta == 1) {
                bloqueado = true;
                sMsg += "Pedido " + pedido["NUMERO_PEDIDO"].AsString() + " - Cliente " + QString::number(cliente) +
                        " - " + pedido["RAZAO_SOCIAL"].AsString() + ": NÃO HABILITADO NA SEFAZ\r";
            }
            // Counts orders, not customers: three orders of one customer without an answer add 3,
            // though the register was asked once.
            if (resposta == -1)
                ++qtdeNaoConsultado;
            situacao = resposta == 0 ? "HABILITADO" : resposta == 1 ? "NÃO HABILITADO" : "NÃO FOI POSSÍVEL CONSULTAR";
        }
        Q_Consulta.AppendRecord({{"NUMERO_PEDIDO", pedido["NUMERO_PEDIDO"]},
                                 {"CODIGO_CLIENTE", cliente},
                                 {"RAZAO_SOCIAL", pedido["RAZAO_SOCIAL"]},
                                 {"CGC", pedido["CGC"]},
                                 {"UF", pedido["UF"]},
                                 {"SITUACAO", situacao}});
    }
    Q_Consulta.First();
}

bool TF_ExpedicaoNovoConsultaClienteSefaz::validarPedidosSemConsulta()
{
    if (SelectValue(sql::LiberaSemSintegra).AsInteger() != 1) {
        Warn("Usuário sem permissão para Liberar Romaneio");
        return false;
    }
    const auto login = F_ExpedicaoLogin.Scoped();
    login->ShowModal();
    return login->Conectou == 1;
}

void TF_ExpedicaoLogin::FormShow()
{
    // Cleared before the dialog appears, so closing it without a login leaves 0 and
    // validarPedidosSemConsulta returns false.
    Conectou = 0;
    TF_Login_Confirmacao::FormShow();
}

void TF_ExpedicaoLogin::B_OKClick()
{
    TF_Login_Confirmacao::B_OKClick();
    // Conectou and the inherited conectou are two members; the inherited one is read only after
    // the base handler has run.
    Conectou = conectou ? 1 : 0;
}
