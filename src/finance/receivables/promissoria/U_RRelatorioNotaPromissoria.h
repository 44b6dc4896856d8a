// The promissory note of a receivable title that replaces settled titles, followed by the list of those titles.
#pragma once

#include "frame/Frame.h"
#include "frame/Relatorios.h"

struct PrintStyle;

struct LinhasNota {
    QString primeira, segunda;
};

/// Breaks `texto` into the two lines of a note's label of that width and font; what the words leave of each line is
/// filled with " *", so that nothing can be written after them.
LinhasNota QuebraEmDuasLinhas(const QString& texto, const PrintStyle& fonte, double largura);

/// "vinte e oito dia(s) do mês de dezembro do ano de dois mil e vinte e seis".
QString VencimentoPorExtenso(int dia, const QString& mes, int ano);

/// One note for each title in key list 0. Callers fill the list, reopen `Q_Relatorio` and preview.
class TF_RRelatorioNotaPromissoria : public TF_Relatorio_Default {
public:
    TF_RRelatorioNotaPromissoria();

    TQuery Q_Relatorio;
    TQuery Q_Titulos;

    ReportItem& lbVencimento1;
    ReportItem& lbVencimento2;
    ReportItem& lbExtenso1;
    ReportItem& lbExtenso2;
    ReportItem& lbReferente;
};

/// Previews the notes of these titles.
void ImprimeNotaPromissoria(const std::vector<Variant>& titulos);
