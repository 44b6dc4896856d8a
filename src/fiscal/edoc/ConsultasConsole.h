// One-row look-ups that the console's texts and buttons share: the company, order category and intermediary of a
// point-of-sale coupon or of an NF-e, and the company and model of an MDF-e. With no row a number is 0 and a text
// is empty.
#pragma once

#include <QString>

class TDatabase;

/// The coupon's company, read on the point of sale's connection, where the coupon is written.
double EmpresaCupom(double cupom, TDatabase& pontoDeVenda);
double CategoriaCupom(double cupom);
QString CNPJIntermediadorCategoria(double categoria);
QString PerfilCategoriaCupom(double categoria);

double EmpresaNotaFiscal(double nota);
/// The tax number of the intermediary of the note's order category.
QString CNPJIntermediadorNotaFiscal(double nota_fiscal);
QString PerfilCategoriaNotaFiscal(double nota);

/// False when there is no such MDF-e; its model is "58" when it names none.
bool ConsultarEmpresaModeloMDFe(double p_id_mdfe, double& codigo_empresa, QString& modelo);
