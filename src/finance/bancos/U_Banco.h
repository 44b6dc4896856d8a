// The bank register: the list of banks, with their electronic-payment routines, remittance layout and cheque form.
#pragma once

#include "frame/Frame.h"

class TF_Banco : public TF_EntryGrid2 {
public:
    TF_Banco();

    TQuery& Q_Banco = MainTable;
    TDataSource& DS_Banco = DS_MainTable;
    TDBGrid DBGrid1{this, DS_Banco};

private:
    void Arrange();
    void Q_BancoAfterInsert();
    void Q_BancoBeforePost();
};

inline FormVar<TF_Banco> F_Banco;
