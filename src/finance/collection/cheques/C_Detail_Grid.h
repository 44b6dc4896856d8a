// The small record dialog of the finance library: OK and Cancel over a row of the caller's data set, to insert, alter
// or only see it.
#pragma once

#include "frame/Frame.h"

class TF_Detail_Grid : public TForm {
public:
    void NovoRegistro(TDataSet& dataSet) { Abre(dataSet, 'N'); }
    void AlteraRegistro(TDataSet& dataSet) { Abre(dataSet, 'A'); }
    void ConsultaRegistro(TDataSet& dataSet) { Abre(dataSet, 'C'); }

    void FormShow() override;
    void FormClose(CloseAction& action) override;
    virtual void B_OKClick();
    virtual void B_CancelaClick();

    TToolBar ToolBar1{this};
    TSpeedButton B_OK{this, "&OK", Icon::Ok};
    TSpeedButton B_Cancela{this, "&Cancela", Icon::Cancel};

    TDataSet* MainTable = nullptr;
    Watched<TControl> ObjectField;
    QString ObjectFieldClass;
    bool press_ok = false;
    char operation = 'C';
    Watched<TControl> FirstTabField;

protected:
    explicit TF_Detail_Grid(const QString& caption);

private:
    void Abre(TDataSet& dataSet, char modo);
};
