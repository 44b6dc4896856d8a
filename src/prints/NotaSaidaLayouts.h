// The outgoing-invoice layouts of the customer editions, each reached through its export with the address of the
// invoiced-notes browser's form variable; the service invoices with the host's document and printer; the standalone
// invoices with the host's owner and printer.
#pragma once

#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

#include "contract/NotaAvulsa.h"
#include "contract/NotaServico.h"

void ImprimeNotaSaidaLowmoor(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaTiller(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaTillerNorte(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaOstrel(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaFeldis(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaBramwick(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaVespraQuarnby(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaVespraSelwyn(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaVespra(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaVespraContinuo(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaVespraCalder(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaVespraTuvell(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaOrlesca(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaOrlescaNovo(FormVar<TF_Nota_Faturada>& form);
/// The Dellows edition's standalone service invoices: every invoice of the host's document, on the host's printer.
void ImprimeNotaSaidaAvulsaServicoDellows(TDocumentoNotaServico& documento, TRDprint& impressora);
void ImprimeNotaSaidaDunmere(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaDunmereCP(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaTrevane(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaCorvale(FormVar<TF_Nota_Faturada>& form);
void ImprimeNotaSaidaAnsbrook(FormVar<TF_Nota_Faturada>& form);

// The standalone invoices that the host lists under key 0 of TALVO.CLAUSULA_IN, with the host's screen as the owner.
void ImprimeNotaAvulsaTiller(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaTillerNorte(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaHalvern(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaLowmoor(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaVespra(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaVespraQuarnby(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaVespraSelwyn(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaVespraContinuo(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaVespraCalder(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaVespraTuvell(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaDellowsFenwick(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaOrlesca(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaOrlescaNovo(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaTrevane(TComponent& AOwner, TRDprint& RDprint);
/// Writes "Nota.txt" in the current folder and hands its bytes to the default printer; RDprint is not used.
void ImprimeNotaAvulsaSolvane(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaPendry(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaDunmere(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaDunmereEmpresa6(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaDunmereCP(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaOstrel(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaFeldis(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaPelloth(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaQuellin(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaAnsbrook(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaCorvale(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaTesmond(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaMirbach(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaGastrum(TComponent& AOwner, TRDprint& RDprint);
/// The Gastrum edition's forms of plants 3 and 7, which it hands their selections.
void ImprimeNotaAvulsaCorvin(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaAvulsaMarlow(TComponent& AOwner, TRDprint& RDprint);
/// The Gastrum edition's declaration of how its batch-controlled products are packed, uncut, ending in the place
/// where empty packages go back: one setting, which its standalone and return invoices both print.
QString DeclaracaoEmbalagemGastrum();

// The return invoices of the customer returns that the host lists under key 0 of TALVO.CLAUSULA_IN, with the host's
// returns screen as the owner.
void ImprimeNotaDevolucaoVespra(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoVespraQuarnby(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoVespraSelwyn(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoVespraContinuo(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoLowmoor(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoOstrel(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoFeldis(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoMirbach(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoGastrum(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoVespraCalder(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoVespraTuvell(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoTillerNorte(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoTrevane(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoQuelline(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoAnsbrook(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoCorvale(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoOrlesca(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoOrlescaNovo(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoDunmere(TComponent& AOwner, TRDprint& RDprint);
/// The Dunmere edition's form of plant 6, to which its own hands that plant's runs.
void ImprimeNotaDevolucaoDunmereEmpresa6(TComponent& AOwner, TRDprint& RDprint);
void ImprimeNotaDevolucaoDunmereCP(TComponent& AOwner, TRDprint& RDprint);
