// The boleto engine, the options dialog and the notification dialog as the title editor reaches them.
#pragma once

class TDataSet;

/// Gives the title editor its boleto actions. A library calls it once it has started.
void LigaBoletosDoTitulo();

/// "Envia" of the title editor: the newest stored boleto of the title written into the temporary folder and attached
/// to a notification for the customer, which the user reviews and sends in the notification dialog.
void EnviaBoletoTitulo(const TDataSet& titulo, const TDataSet& parametro);
