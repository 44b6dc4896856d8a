-- Everybody the company deals with. The roles (customer, agent, supplier...) copy their names and addresses from here.

INSERT INTO TALVO_VEN.ENTIDADE
       (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, CEP, NUMERO)
SELECT 5001, 1, 'Frigorífico Vale do Jatobá Ltda', 'Vale do Jatobá', 'J', '48217365000107', '562000374110',
       '19053205', '4500' FROM DUAL UNION ALL
SELECT 5002, 2, 'Frigorífico Vale do Jatobá Ltda - Filial MS', 'Vale do Jatobá MS', 'J', '48217365000280',
       '283000740', '79108550', '1200' FROM DUAL UNION ALL
SELECT 5011, 11, 'Helena Prado Martins', 'Helena', 'F', '31840276517', NULL, '19010080', '120' FROM DUAL UNION ALL
SELECT 5012, 12, 'Otávio Nunes Ferraz', 'Otávio', 'F', '27491530850', NULL, '19010080', '245' FROM DUAL UNION ALL
SELECT 5013, 13, 'Marta Siqueira Lopes', 'Marta', 'F', '35902714699', NULL, '19023450', '88' FROM DUAL UNION ALL
SELECT 5014, 14, 'Renato Vidal Campos', 'Renato', 'F', '19653827030', NULL, '19023450', '310' FROM DUAL UNION ALL
SELECT 5015, 15, 'Bruna Teles Moura', 'Bruna', 'F', '42716095361', NULL, '19010080', '512' FROM DUAL UNION ALL
SELECT 5016, 16, 'João Batista Arruda', 'João Batista', 'F', '08527394197', NULL, '19023450', '47' FROM DUAL UNION ALL
SELECT 5101, 101, 'Supermercados Boa Mesa Ltda', 'Boa Mesa Matriz', 'J', '52639184000138', '562037375110', '03102002',
       '850' FROM DUAL UNION ALL
SELECT 5102, 102, 'Supermercados Boa Mesa Ltda', 'Boa Mesa Santo Amaro', 'J', '52639184000219', '562037747116',
       '04711030', '2300' FROM DUAL UNION ALL
SELECT 5103, 103, 'Supermercados Boa Mesa Ltda', 'Boa Mesa Campinas', 'J', '52639184000308', '562038112118',
       '13015904', '415' FROM DUAL UNION ALL
SELECT 5104, 104, 'Casa de Carnes Três Irmãos Ltda', 'Açougue Três Irmãos', 'J', '37450928000188', '562038488118',
       '19010080', '733' FROM DUAL UNION ALL
SELECT 5105, 105, 'Churrascaria Brasa do Oeste Ltda', 'Brasa do Oeste', 'J', '29184673000120', '562038850117',
       '17015311', '1560' FROM DUAL UNION ALL
SELECT 5106, 106, 'Mercearia Ponto Certo Ltda', 'Ponto Certo', 'J', '41806257000112', '562039225115', '17501000', '92'
       FROM DUAL UNION ALL
SELECT 5107, 107, 'Distribuidora Araucária de Alimentos S.A.', 'Araucária Alimentos', 'J', '63095412000172',
       '9010395930', '86010190', '3100' FROM DUAL UNION ALL
SELECT 5108, 108, 'Antônio Carlos Rezende', 'Antônio Rezende', 'F', '14286903524', NULL, '19023450', '605' FROM DUAL UNION ALL
SELECT 5109, 109, 'Empório Estação Velha Ltda', 'Estação Velha', 'J', '18372594000127', '562040330117', '17501000',
       '18' FROM DUAL UNION ALL
SELECT 5201, 201, 'Pontal Representações Comerciais Ltda', 'Pontal Representações', 'J', '33728146000107',
       '562074378111', '19010080', '1010' FROM DUAL UNION ALL
SELECT 5202, 202, 'Sérgio Almeida Queiroz', 'Sérgio Queiroz', 'F', '23071859414', NULL, '03102002', '64' FROM DUAL UNION ALL
SELECT 5301, 301, 'Transportes Rota Fria Ltda', 'Rota Fria', 'J', '26541839000120', '562111370118', '19053205', '3800'
       FROM DUAL UNION ALL
SELECT 5302, 302, 'Valdir Gomes Pacheco', 'Valdir Pacheco', 'F', '06739412804', NULL, '19023450', '902' FROM DUAL UNION ALL
SELECT 5401, 401, 'Agropecuária Campo Sereno Ltda', 'Campo Sereno', 'J', '57913026000148', '283148373', '79108550',
       '7000' FROM DUAL UNION ALL
SELECT 5402, 402, 'Embalagens Guapuruvu Ltda', 'Guapuruvu Embalagens', 'J', '44068371000180', '562148743113',
       '13015904', '1880' FROM DUAL UNION ALL
SELECT 5403, 403, 'Benedito Faria Toledo', 'Sítio Santa Rita', 'F', '05381649215', NULL, '17501000', '330' FROM DUAL;

UPDATE TALVO_VEN.ENTIDADE E
   SET ENDERECO = (SELECT Z.LOGRADOURO FROM TALVO_FIN.CEP Z WHERE Z.CEP = E.CEP),
       BAIRRO = (SELECT Z.BAIRRO FROM TALVO_FIN.CEP Z WHERE Z.CEP = E.CEP),
       CIDADE = (SELECT C.DESCRICAO FROM TALVO_FIN.CEP Z, TALVO_FIN.CIDADE C
                  WHERE Z.CEP = E.CEP AND C.ID_CIDADE = Z.CODIGO_CIDADE),
       UF = (SELECT C.UF FROM TALVO_FIN.CEP Z, TALVO_FIN.CIDADE C
              WHERE Z.CEP = E.CEP AND C.ID_CIDADE = Z.CODIGO_CIDADE),
       FONE = '183900' || ID_ENTIDADE,
       ID_PAIS = 1;

UPDATE TALVO_VEN.ENTIDADE
   SET ATIVA = 0
 WHERE CODIGO_ENTIDADE = 109;

INSERT INTO TALVO_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)
SELECT 1, 5101, 'FA', 'nfe@boamesa.example' FROM DUAL UNION ALL
SELECT 2, 5101, 'FI', 'financeiro@boamesa.example' FROM DUAL UNION ALL
SELECT 3, 5104, 'FA', 'compras@tresirmaos.example' FROM DUAL UNION ALL
SELECT 4, 5104, 'FI', 'contas@tresirmaos.example' FROM DUAL UNION ALL
SELECT 5, 5301, 'FA', 'cargas@rotafria.example' FROM DUAL;
