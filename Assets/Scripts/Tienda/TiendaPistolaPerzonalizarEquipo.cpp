#include "Tienda/TiendaPistolaPerzonalizarEquipo.h"
