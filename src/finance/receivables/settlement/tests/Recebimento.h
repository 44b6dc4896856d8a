// The settlement screen as its tests drive it: titles listed by key, settled in cash or by bank, and the settled page
// consulted for today.
#pragma once

#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "testing/Screen.h"

using Banco = TF_Recebimento_Titulo_Banco;
using Detalhe = TF_Recebimento_Titulo_Banco_Detalhe;

struct Recebimento : ScreenTest {
    TF_Recebimento_Titulo& tela = Open(F_Recebimento_Titulo);

    void Lista(std::initializer_list<int> chaves)
    {
        for (int chave : chaves)
            user.TypeAndLeave(tela.Edit1, QString::number(chave));
    }
    int Conta(const QString& sql) { return static_cast<int>(SelectValue(sql).AsInteger()); }
    /// Title 3 settled in cash (type 2), as the detail dialog's script leaves it.
    void BaixaEmDinheiro(std::function<void(Detalhe&)> script)
    {
        Lista({3});
        user.TypeAndLeave(tela.Edit3, "2");
        user.ExpectModal<Detalhe>(std::move(script));
        user.Click(tela.b_baixar);
    }
    /// The titles marked and settled by bank, as the bank dialog's script leaves it; without one, by OK.
    void BaixaNoBanco(std::initializer_list<int> titulos, std::function<void(Banco&)> script = {})
    {
        Lista(titulos);
        user.TypeAndLeave(tela.Edit3, "1");
        for (int titulo : titulos)
            user.PickRow(tela.DBGrid3, {"SEQUENCIAL_TITULO_RECEBER", titulo}, Qt::ControlModifier);
        if (!script)
            script = [&](Banco& banco) { user.Click(banco.B_OK); };
        user.ExpectModal<Banco>(std::move(script));
        user.Click(tela.b_baixar);
    }
    void ConsultaLiquidadosDeHoje() { ConsultaLiquidadosDeHoje(tela); }
    void ConsultaLiquidadosDeHoje(TF_Recebimento_Titulo& em)
    {
        user.OpenTab(em.TabLiquidados);
        const QString hoje = SelectValue("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL").AsString();
        user.TypeAndLeave(em.DateEdit3, hoje);
        user.TypeAndLeave(em.DateEdit4, hoje);
        user.Click(em.SpeedButton1);
    }
};
