// A list of bank agencies and its editor, made of nothing but the frame.
#pragma once

#include "platform/ui/Layout.h"
#include "testing/Screen.h"

using Values = std::vector<Variant>;

struct TF_Agencia : TF_DetailGrid5 {
    TF_Agencia() : TF_DetailGrid5("Agência")
    {
        SetBody(Form{{"Nome", Row{E_Nome, B_Limpa}}, {"Banco", Banco}});
        B_Limpa.OnClick = [this] { E_Nome.Clear(); };
        // The search shows the name first, so the code to store is taken from its second column.
        // The other statement finds the name for a typed code, and the message answers a code
        // without a bank.
        Banco.Liga({.Sql = R"(SELECT NOME "Nome", CODIGO_BANCO "Código" FROM TALVO_FIN.BANCO ORDER BY NOME)",
                    .ResultField = 2},
                   "SELECT NOME FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO", "Banco não cadastrado!");
    }

    TDBEdit E_Nome{this, "NOME"};
    TToolButton B_Limpa{this, "", Icon::Delete, {.hint = "Limpar o nome"}};
    TCampoCodigo Banco{this, "CODIGO_BANCO"};
};

inline FormVar<TF_Agencia> F_Agencia;

struct TF_Agencias : TF_EntryGrid5 {
    TF_Agencias() : TF_EntryGrid5("Agências", "SELECT * FROM TALVO_FIN.AGENCIA ORDER BY SEQUENCIAL_AGENCIA")
    {
        SetBody(DBGrid1);
        DBGrid1.SetColumns({{"NOME", "Nome"}, {"CODIGO_BANCO", "Banco", Col::Sum}});
        SetGrid(DBGrid1);
        SetEditor(F_Agencia.Create(*this));
        // Rows are found again by their key, and just the two edited columns are written back.
        MainTable.UpdateObject = UpdateTable("TALVO_FIN.AGENCIA", {"SEQUENCIAL_AGENCIA"}, {"NOME", "CODIGO_BANCO"});
        // Counts up before assigning, so the first new agency gets 901 and the next 902. The
        // counter belongs to the form, so another instance starts at 901 again.
        MainTable.AfterInsert = [this] { MainTable["SEQUENCIAL_AGENCIA"] = ++lastKey; };
    }

    TDBGrid DBGrid1{this, MainTable};
    int lastKey = 900;
};

inline FormVar<TF_Agencias> F_Agencias;
