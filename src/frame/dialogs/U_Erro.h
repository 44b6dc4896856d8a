// Where the errors that no screen handles are shown.
#pragma once

#include "frame/forms/U_Global_Form.h"
#include "platform/data/Query.h"
#include "platform/ui/Grid.h"

class TF_Erro : public TForm {
public:
    TF_Erro();

    /// The application's exception handler.
    void Translate(const std::exception& error);

    TImage Imagem{this, Icon::Error};
    TMemo Mensagem{this, {.readOnly = true, .tabStop = false}};
    TButton B_OK{this, "&OK", Icon::Ok};
    TSpeedButton B_Copiar{this, "Copiar informações técnicas", Icon::Copy, {.shortcut = "Ctrl+Shift+C"}};
    TMenuItem Copiar1{this, B_Copiar, "Ctrl+Shift+C"};
    TPopupMenu PopupMenu1{this, {&Copiar1}};

private:
    QString tecnica;
};

/// What the on-line accounting found wrong with the last operation.
class TF_InconsistenciaContabil : public TF_Single_Form {
public:
    TF_InconsistenciaContabil();

    TQuery Q_Inconsistencias;
    TDBGrid DBGrid1{this, Q_Inconsistencias};
};

inline FormVar<TF_Erro> F_Erro;
