#include "Tienda/TiendaRifleFrancotiradorPerzonalizarEquipo.h"
