-- A producer's farm, to which an order can be invoiced.
INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL
       (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, BAIRRO, CIDADE, UF, CEP, FONE, CNPJ, INSCRICAO_ESTADUAL)
VALUES (1, 'Fazenda Boa Aguada', 'Estrada do Pinhal km 12', 'Zona Rural', 'Guarapuava', 'PR', '85010000', '4236230011',
        '07526557000100', '9020145562');
