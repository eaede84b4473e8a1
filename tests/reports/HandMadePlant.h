#pragma once

#include "PlantBuilder.h"

// A plant small enough to know every report row by heart. The session company is 1
// (Frigorífico Matriz, SIF 1234, Cuiabá-MT); the report runs on its line 10 "Desossa Matriz",
// which has no SIF or place of its own; line 11 "Abate Matriz" of the same company has both.
//
// Quarters shipped (carcass = slaughter record; side A = BANDA 1; chambers: 1 "Resfriamento"
// with code 7, 2 "Estocagem" with code 3; slaughter lots 41 and 42):
//
//   nº carcass  side product                    order (client)    moved          chamber
//   1  100 s7   A    1001 Traseiro com Maminha  9001/500 (1)      03/03 08:15    1
//   2  100 s7   B    1001 Traseiro com Maminha  9001/500 (1)      03/03 08:10    2
//   3  100 s7   A    1003 Dianteiro com Acém    9002/501 (2)      03/03 09:00    1
//   4  101 s8   A    1002 Ponta de Agulha       9001/500 (1)      03/03 08:20    none
//   5  101 s8   B    1001 Traseiro com Maminha  9002/501 (2)      03/03 09:05    2
//   6  102 s3   A    1001 Traseiro com Maminha  9003/502 (1)      04/03 07:00    1
//   7  102 s3   B    1004 Osso (no family)      9003/502 (1)      04/03 07:05    1
//   8  103 s15  A    1001 received, SIF 4321    9002/501 (2)      03/03 10:00    1
//   9  103 s15  B    1003 received, SIF 88      9002/501 (2)      03/03 10:05    1
//   10 104 s9   A    1001 Traseiro com Maminha  9001/500 (1)      02/04 07:00    1
//   11 103 s15  B    1001 received, no SIF      9002/501 (2)      03/03 10:10    1
//
// Carcasses 100, 101 and 104 were slaughtered on 02/03/2026, 102 on 03/03, 103 on 01/03 (no
// slaughter lot: it stands for quarters received from another establishment). Quarters 7
// (a product without family) and 11 (received without the SIF of its origin, which the SIF
// condition never matches, even with no SIF chosen) are never listed. Destinations:
// 1 UE, 2 CHINA, 3 MI, 4 without acronym; carcass 100 went to UE on side A and CHINA on side
// B, carcass 102 to the destination without acronym, 101 and 104 take lot 41's UE; received
// quarter 8 takes its reception's CHINA, quarter 9 its shipped lot's MI. Conformity (side A /
// side B): 100 UE, MI / CHINA, MI; 101 MI / MI; 102 UE and the one without acronym / UE;
// 103 CHINA / none; 104 UE / none. Company 1 judges each side on its own
// (UTILIZA_DESCLASSIFICACAO_BANDA 1) and prints the emission date. Orders 500 and 501
// travel on packing list 70, order 502 on 71; order 502 has no invoice. Quarter 4's shipped
// lot carries SIF 777; shipped lot of quarter 1 is barred from MI.
void buildHandMadePlant(PlantBuilder& plant);

// The hand-made plant, built once per test program; no test changes it.
PlantBuilder& handMadePlant();
