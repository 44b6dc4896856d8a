// The checks that a line of a financial distribution passes, whether it spreads an incoming invoice or one of its
// items: what the ledger account of its account code asks of the cost object, which cost objects a user may charge,
// and which accounts finance may book on the note. Both line dialogs and their editors' checks before a post use them.
#pragma once

#include "frame/Frame.h"

/// The account that a line's account code names in the note's company or its head company, and the lock that it puts
/// on the line's cost-object field.
class TContaDistribuicao {
public:
    /// `objeto` and `botao` are the line dialog's cost-object field and its look-up.
    TContaDistribuicao(TForm* form, TCustomEdit& objeto, TSpeedButton& botao);

    /// Reads the account of `conta`. Then the line's cost object: the account's only one, filled and locked, when it
    /// requires one and has exactly one; open when it requires one; cleared and locked when it requires none or the
    /// account was not found. `assume` false leaves the line's values and sets only the lock.
    void Verifica(TDataSet& linha, const Variant& conta, const Variant& empresa, bool assume = true);

    int PossuiCentroCusto() const;
    int PossuiObjetoCusto() const;
    Variant CodigoContaContabil() const;
    /// The look-up values of the cost objects that the user may charge on `linha`: in the classic chart those booked
    /// under its account, in the unified chart (`unificado` 1) those of an account that has several.
    NamedValues ObjetosDaLinha(const TDataSet& linha, const Variant& empresa, qint64 unificado,
                               const Variant& objeto = {}, bool soAtivos = true) const;
    /// The look-up of those cost objects.
    Variant PesquisaObjeto(const TDataSet& linha, const Variant& empresa, qint64 unificado) const;
    /// With cost objects of its own, the line's must be an active one of them.
    bool AceitaObjeto(const Variant& objeto) const;
    /// Refuses, with the focus on the cost object, a cost object that the account does not take.
    void ExigeObjetoDaConta(const Variant& objeto) const;

    TQuery Q_ContaContabil;

private:
    TCustomEdit& objeto;
    TSpeedButton& botao;
};

/// What restricts the accounts of a line: the note, its referenced-invoice indicator, and for an item's line its
/// material.
struct NotaDaLinha {
    Variant nota;
    int referenciada = 0;
    Variant material;
    /// The ledger account must also be of the account's group (the item's rule).
    bool mesmoGrupo = false;
    /// The stock-expense accounts of a company that the note's company is a branch of count too (an item line's
    /// look-up).
    bool estoqueDaMatriz = false;
};

/// The names of the line's account and cost object, from their codes.
void DescreveEmpenho(TDataSet& linha);
void DescreveObjeto(TDataSet& linha);

/// The accounts of the unified chart that finance books on the note; one account when `conta` is given.
QString ContasFinanceiras();
NamedValues ParametrosContas(const NotaDaLinha& linha, const Variant& conta = {});
/// Refuses with the unified chart's invalid-account error when `conta` is not such an account.
void ExigeContaFinanceira(const NotaDaLinha& linha, const Variant& conta, TControl& foco);

/// The classic chart's accounts that the company books to a cost object the user may charge; one when `conta` is given.
QString EmpenhosDoUsuario();

/// The cost objects the user may charge; `empenho` (classic chart) or `contaContabil` (an account with several cost
/// objects) narrow them.
QString ObjetosDoUsuario();
NamedValues ParametrosObjetos(const Variant& empresa, const Variant& empenho, const Variant& contaContabil,
                              const Variant& objeto = {}, bool soAtivos = true);
