#include "fiscal/edoc/U_eDocSetaChaveNFSe.h"

#include "fiscal/edoc/U_eDocSetaChaveNFSe.sql.h"

#include "platform/core/IniFile.h"
#include "platform/core/Text.h"
#include "platform/ui/Layout.h"

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe() : TFilter("Informe Chave NFSe")
{
    SetBody(Form{{"NFSe", edNFSe}, {"Chave", edChave}});
}

void TF_eDocSetaChaveNFSe::B_OKClick()
{
    // A key is what shows: blanks of any kind, or a control or invisible character within it, are none.
    if (!IsCode(edChave.Text()))
        Refuse("Informe a chave!", edChave);
    // The server's own database, by the name that the installation gives it.
    TDatabase edoc;
    OpenNamedDatabase(edoc, Setting("NFSe", "BancoDados", "EdocNFSe"));
    TQuery(U_eDocSetaChaveNFSe_sql::AplicaChaveNFSe, edoc)
        .ExecSQL({{"CHAVE", edChave.Text().trimmed()}, {"NRPS", edNFSe.Text().trimmed()}});
    ShowMessage("Ok, chave aplicada!");
    TFilter::B_OKClick();
}
