<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>SettingsChoices</name>
    <message>
        <source>%1 – %2</source>
        <comment>currency: ISO code – name</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>As the desktop&apos;s language and country (%1)</source>
        <translation>Según el idioma y el país del escritorio (%1)</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>billete de %1</translation>
    </message>
    <message>
        <source>%1 coin</source>
        <translation>moneda de %1</translation>
    </message>
    <message>
        <source>Round cash totals to %1</source>
        <translation>Redondear los totales en efectivo a %1</translation>
    </message>
    <message>
        <source>Cash totals are rounded to %1.</source>
        <translation>Los totales en efectivo se redondean a %1.</translation>
    </message>
    <message>
        <source>Cash totals are not rounded.</source>
        <translation>Los totales en efectivo no se redondean.</translation>
    </message>
    <message>
        <source>Check at least one note or coin the drawer holds.</source>
        <translation>Marque al menos un billete o una moneda que tenga la caja.</translation>
    </message>
    <message>
        <source>The notes and coins held cannot make %1, the smallest cash amount. Hold a smaller coin, or round cash totals to %2.</source>
        <translation>Con los billetes y monedas de la caja no se puede formar %1, el menor importe en efectivo. Añada una moneda más pequeña o redondee los totales en efectivo a %2.</translation>
    </message>
    <message>
        <source>The notes and coins held cannot make %1, the smallest cash amount. Hold a smaller coin.</source>
        <translation>Con los billetes y monedas de la caja no se puede formar %1, el menor importe en efectivo. Añada una moneda más pequeña.</translation>
    </message>
    <message>
        <source>The seller&apos;s name is longer than %1 characters.</source>
        <translation>El nombre del vendedor tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>The seller&apos;s address is longer than %1 characters.</source>
        <translation>La dirección del vendedor tiene más de %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> Tillwick opens anyway, but nothing keeps a second register off this folder, so this one leaves the sales record as it finds it: it closes no sale left open and moves none of its files.</source>
        <translation> Tillwick se abre de todos modos, pero nada impide que otra caja use esta carpeta, así que esta deja el registro de ventas tal como está: no cierra ninguna venta abierta ni mueve ninguno de sus archivos.</translation>
    </message>
</context>
<context>
    <name>tillwick::Barcode</name>
    <message>
        <source>No barcode was given.</source>
        <translation>No se ha indicado ningún código de barras.</translation>
    </message>
    <message>
        <source>The barcode %1 holds characters other than the digits 0 to 9: a barcode is digits only.</source>
        <translation>El código de barras %1 contiene caracteres distintos de las cifras 0 a 9: un código de barras solo lleva cifras.</translation>
    </message>
    <message>
        <source>The barcode %1 has %2 digits: the register&apos;s own codes have 1 to 3 digits, product barcodes 8 (EAN-8), 12 (UPC-A) or 13 (EAN-13).</source>
        <translation>El código de barras %1 tiene %2 cifras: los códigos propios de la caja tienen de 1 a 3 cifras; los códigos de barras de productos, 8 (EAN-8), 12 (UPC-A) o 13 (EAN-13).</translation>
    </message>
    <message>
        <source>The check digit of the %1 barcode %2 should be %3, not %4: the code was misread or mistyped. Scan it again, or type it as printed under the bars.</source>
        <translation>El dígito de control del código de barras %1 %2 debería ser %3, no %4: el código se leyó o se escribió mal. Vuelva a escanearlo, o escríbalo tal como aparece impreso bajo las barras.</translation>
    </message>
</context>
<context>
    <name>tillwick::BrowseWindow</name>
    <message>
        <source>Inventory files</source>
        <translation>Archivos de inventario</translation>
    </message>
    <message>
        <source>The names of the saved inventory files, to type at the load prompt</source>
        <translation>Los nombres de los archivos de inventario guardados, para escribirlos al cargar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Archivos</translation>
    </message>
</context>
<context>
    <name>tillwick::Change</name>
    <message>
        <source> - Hundreds</source>
        <translation> × billete de 100</translation>
    </message>
    <message>
        <source> - Fifties</source>
        <translation> × billete de 50</translation>
    </message>
    <message>
        <source> - Twenties</source>
        <translation> × billete de 20</translation>
    </message>
    <message>
        <source> - Tens</source>
        <translation> × billete de 10</translation>
    </message>
    <message>
        <source> - Fives</source>
        <translation> × billete de 5</translation>
    </message>
    <message>
        <source> - Ones</source>
        <translation> × billete de 1</translation>
    </message>
    <message>
        <source> - Quarters</source>
        <translation> × moneda de 25 ¢</translation>
    </message>
    <message>
        <source> - Dimes</source>
        <translation> × moneda de 10 ¢</translation>
    </message>
    <message>
        <source> - Nickels</source>
        <translation> × moneda de 5 ¢</translation>
    </message>
    <message>
        <source> - Pennies</source>
        <translation> × moneda de 1 ¢</translation>
    </message>
    <message>
        <source>the amount paid</source>
        <translation>el importe entregado</translation>
    </message>
    <message>
        <source>the final tender</source>
        <translation>el total a pagar</translation>
    </message>
    <message>
        <source>Press Done first.</source>
        <translation>Pulse primero «Listo».</translation>
    </message>
    <message>
        <source>The change from %1 against %2 is too large for the register.</source>
        <translation>El cambio de %1 para %2 es demasiado grande para la caja.</translation>
    </message>
    <message>
        <source>%1 cannot be made from the notes and coins held</source>
        <translation>%1 no se puede formar con los billetes y monedas de la caja</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <comment>count × note or coin</comment>
        <translation>%1 × %2</translation>
    </message>
</context>
<context>
    <name>tillwick::ChangeWindow</name>
    <message>
        <source>Ammount Paid:</source>
        <translation>Entregado:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Optimal Change:   </source>
        <translation>Cambio:</translation>
    </message>
    <message>
        <source>(NOTE: Prototype)</source>
        <translation>(NOTA: prototipo)</translation>
    </message>
    <message>
        <source>Optimal change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>How many of each bill and coin make up the change</source>
        <translation>Cuántos billetes y monedas de cada valor forman el cambio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
</context>
<context>
    <name>tillwick::HelpPage</name>
    <message>
        <source>The help page %1 could not be found next to the program.</source>
        <translation>No se encuentra la página de ayuda %1 junto al programa.</translation>
    </message>
    <message>
        <source>The help page %1 could not be opened: no web browser could be started. You can open the page yourself in any browser.</source>
        <translation>No se pudo abrir la página de ayuda %1: no se pudo iniciar ningún navegador web. Puede abrir la página usted mismo en cualquier navegador.</translation>
    </message>
    <message>
        <source>The page is written to %1, but no web browser could be started. You can open the page yourself in any browser.</source>
        <translation>La página se ha guardado en %1, pero no se pudo iniciar ningún navegador web. Puede abrir la página usted mismo en cualquier navegador.</translation>
    </message>
</context>
<context>
    <name>tillwick::Inventory</name>
    <message>
        <source>You Must Fill in ALL Fields</source>
        <translation>Debe rellenar TODOS los campos</translation>
    </message>
    <message>
        <source>Barcode Already In Use</source>
        <translation>Código de barras ya en uso</translation>
    </message>
    <message>
        <source>Select the item to change in the Item Name list first, then press Modify.</source>
        <translation>Seleccione primero el artículo que quiere cambiar en la lista «Artículo» y pulse después «Modificar».</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 artículo</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 artículos</translation>
    </message>
    <message>
        <source>%1 added, %2</source>
        <translation>%1 añadido, %2</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modificado</translation>
    </message>
    <message>
        <source>%1 deleted, %2</source>
        <translation>%1 eliminado, %2</translation>
    </message>
    <message>
        <source>Delete All?</source>
        <translation>¿Borrar todo?</translation>
    </message>
    <message>
        <source>To Continue with Deletion of Inventory type &apos;yes&apos; into the box(without the quotes) NOTE: if your inventory is saved and you do not save over it then it can be recovered.</source>
        <translation>Para borrar todo el inventario, escriba «sí» (sin las comillas) en el cuadro. NOTA: si el inventario está guardado y no sobrescribe el archivo, podrá volver a cargarlo.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Inventory cleared</source>
        <translation>Inventario borrado</translation>
    </message>
</context>
<context>
    <name>tillwick::InventoryFile</name>
    <message>
        <source>An error has occurred while calling the API function</source>
        <translation>Se ha producido un error al llamar a la función de la API</translation>
    </message>
    <message>
        <source>Save Inventory</source>
        <translation>Guardar inventario</translation>
    </message>
    <message>
        <source>Enter the name of the file and extension you would like to save to. (Ex. inven.dat , bakesale.inv)</source>
        <translation>Escriba el nombre del archivo, con su extensión, en el que quiere guardar (p. ej. inventario.dat, mercadillo.inv).</translation>
    </message>
    <message>
        <source>Load Inventory</source>
        <translation>Cargar inventario</translation>
    </message>
    <message>
        <source>Enter the name of the inventory file you would like to load, if you don&apos;t remember the name type &apos;browse&apos; to view a list of the files. BE VERY CAREFULL THAT THE FILES EXISTS OR THE PROGRAM WILL CRASH!.</source>
        <translation>Escriba el nombre del archivo de inventario que quiere cargar. Si no recuerda el nombre, escriba «lista» para ver los archivos. ¡COMPRUEBE BIEN QUE EL ARCHIVO EXISTE!</translation>
    </message>
    <message>
        <source>browse</source>
        <extracomment>The word typed at the load prompt to see the list of files; the load prompt names it.</extracomment>
        <translation>lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name. Type only a name such as inven.dat: inventory files are kept in %2.</source>
        <translation>«%1» no es un simple nombre de archivo. Escriba solo un nombre como inventario.dat: los archivos de inventario se guardan en %2.</translation>
    </message>
    <message>
        <source>The inventory could not be saved to &quot;%1&quot;: %2. Nothing was changed on disk.</source>
        <translation>No se pudo guardar el inventario en «%1»: %2. No se ha cambiado nada en el disco.</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>The inventory was written to &quot;%1&quot;, but the system could not confirm that it reached the disk: %2. Save it again before relying on the file.</source>
        <translation>El inventario se ha escrito en «%1», pero el sistema no pudo confirmar que llegara al disco: %2. Guárdelo otra vez antes de fiarse del archivo.</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>%1 guardados en %2</translation>
    </message>
    <message>
        <source>The inventory was saved to &quot;%1&quot; without %2 that held a line break or a NUL character, which a line of the file cannot hold.</source>
        <translation>El inventario se ha guardado en «%1» sin %2 que contenía un salto de línea o un carácter NUL, que una línea del archivo no puede contener.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 valor</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 valores</translation>
    </message>
    <message>
        <source>Loaded %1 from %2</source>
        <translation>%1 cargados de %2</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was not found in %2. Nothing was loaded.</source>
        <translation>El archivo de inventario «%1» no se encontró en %2. No se cargó nada.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; could not be read: %2. Nothing was loaded.</source>
        <translation>El archivo de inventario «%1» no se pudo leer: %2. No se cargó nada.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; has no item count (ListCount): it is not an inventory file. Nothing was loaded.</source>
        <translation>El archivo de inventario «%1» no tiene número de artículos (ListCount): no es un archivo de inventario. No se cargó nada.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; is damaged: its item count (ListCount) &quot;%2&quot; is not a whole number of zero or more. Nothing was loaded.</source>
        <translation>El archivo de inventario «%1» está dañado: su número de artículos (ListCount) «%2» no es un número entero igual o mayor que cero. No se cargó nada.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; is damaged: its item count (ListCount) is larger than the file can hold. Nothing was loaded.</source>
        <translation>El archivo de inventario «%1» está dañado: su número de artículos (ListCount) es mayor de lo que cabe en el archivo. No se cargó nada.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; is too large: its item count (ListCount) is %2, and at most %3 rows can be loaded. Nothing was loaded.</source>
        <translation>El archivo de inventario «%1» es demasiado grande: su número de artículos (ListCount) es %2, y se pueden cargar como máximo %3 filas. No se cargó nada.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; could not be loaded: there is not enough memory for it. Nothing was loaded.</source>
        <translation>El archivo de inventario «%1» no se pudo cargar: no hay memoria suficiente. No se cargó nada.</translation>
    </message>
</context>
<context>
    <name>tillwick::InventoryPage</name>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Item names</source>
        <translation>Nombres de los artículos</translation>
    </message>
    <message>
        <source>The inventory, one item a line; pick an item to edit it</source>
        <translation>El inventario, un artículo por línea; elija un artículo para editarlo</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Precios</translation>
    </message>
    <message>
        <source>The price of each item in the inventory</source>
        <translation>El precio de cada artículo del inventario</translation>
    </message>
    <message>
        <source>Quantities</source>
        <translation>Cantidades</translation>
    </message>
    <message>
        <source>How many of each item are in stock</source>
        <translation>Cuántas unidades de cada artículo hay en existencia</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Códigos de barras</translation>
    </message>
    <message>
        <source>The barcode of each item in the inventory</source>
        <translation>El código de barras de cada artículo del inventario</translation>
    </message>
    <message>
        <source>Item Name:</source>
        <translation>Artículo:</translation>
    </message>
    <message>
        <source>Name of the item to add or change</source>
        <translation>Nombre del artículo que se añade o se cambia</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Precio:</translation>
    </message>
    <message>
        <source>Price of the item, digits and a point</source>
        <translation>Precio del artículo, cifras y un punto</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>How many are in stock, digits only</source>
        <translation>Cuántas hay en existencia, solo cifras</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Código de barras:</translation>
    </message>
    <message>
        <source>The item&apos;s code of up to three digits</source>
        <translation>El código del artículo, de hasta tres cifras</translation>
    </message>
    <message>
        <source>Add New Item</source>
        <translation>Nuevo artículo</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Load Inventory...</source>
        <translation>Cargar inventario...</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Save Inventory...</source>
        <translation>Guardar inventario...</translation>
    </message>
    <message>
        <source>Tillwick %1: a till for bake sales and market stalls</source>
        <translation>Tillwick %1: la caja para mercadillos y puestos de mercado</translation>
    </message>
</context>
<context>
    <name>tillwick::KeptStock</name>
    <message>
        <source>The inventory the stock is kept in could not be opened. %1 The register starts with an empty inventory and keeps the stock again from the next Save or Load.</source>
        <translation>No se pudo abrir el archivo de inventario en el que la caja guarda las existencias. %1 La caja empieza con un inventario vacío y vuelve a guardar las existencias a partir del próximo Guardar o Cargar.</translation>
    </message>
    <message>
        <source>The stock is not kept in a file yet: it is kept from the first Save (or Load) of the inventory on.</source>
        <translation>Las existencias aún no se guardan en ningún archivo: se guardarán a partir del primer Guardar (o Cargar) del inventario.</translation>
    </message>
    <message>
        <source>Inventory Changed</source>
        <translation>Archivo de inventario cambiado</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was changed by someone else since the register loaded or last saved it. To overwrite it with the register&apos;s inventory and its stock, type &apos;yes&apos; into the box below; to keep the other file as it is, leave the box empty: the stock is then not saved after each sale until the next Save or Load.</source>
        <translation>El archivo de inventario «%1» fue cambiado por otra persona desde que la caja lo cargó o lo guardó por última vez. Para sobrescribirlo con el inventario de la caja y sus existencias, escriba «sí» en el cuadro de abajo; para conservar el otro archivo tal como está, deje el cuadro vacío: las existencias no se guardarán después de cada venta hasta el próximo Guardar o Cargar.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was left as it is. The stock is not saved after each sale until the next Save or Load of the inventory.</source>
        <translation>El archivo de inventario «%1» se ha dejado tal como está. Las existencias no se guardan después de cada venta hasta el próximo Guardar o Cargar del inventario.</translation>
    </message>
    <message>
        <source>The inventory file &quot;%1&quot; was overwritten with the register&apos;s inventory; the stock is saved there after each sale.</source>
        <translation>El archivo de inventario «%1» se ha sobrescrito con el inventario de la caja; las existencias se guardan en él después de cada venta.</translation>
    </message>
    <message>
        <source>The stock was saved to &quot;%1&quot; without %2 that held a line break or a NUL character, which a line of the file cannot hold.</source>
        <translation>Las existencias se han guardado en «%1» sin %2 que contenía un salto de línea o un carácter NUL, que una línea del archivo no puede contener.</translation>
    </message>
    <message>
        <source>1 value</source>
        <translation>1 valor</translation>
    </message>
    <message>
        <source>%1 values</source>
        <translation>%1 valores</translation>
    </message>
    <message>
        <source>The stock after this sale was written to &quot;%1&quot;, but the system could not confirm that it reached the disk: %2. It is saved again after the next sale.</source>
        <translation>Las existencias tras esta venta se escribieron en «%1», pero el sistema no pudo confirmar que llegaran al disco: %2. Se guardarán otra vez después de la próxima venta.</translation>
    </message>
    <message>
        <source>The stock after this sale could not be saved to &quot;%1&quot;: %2. The file is as it was; the stock is saved again after the next sale.</source>
        <translation>No se pudieron guardar las existencias tras esta venta en «%1»: %2. El archivo sigue como estaba; las existencias se guardarán otra vez después de la próxima venta.</translation>
    </message>
</context>
<context>
    <name>tillwick::PurchasePage</name>
    <message>
        <source>Click Done When All Items Have Been Entered Then Click New When Transaction Is Complete.</source>
        <translation>Pulse Listo cuando haya marcado todos los artículos y Nuevo cuando la venta esté terminada.</translation>
    </message>
    <message>
        <source>The program banner</source>
        <translation>El rótulo del programa</translation>
    </message>
    <message>
        <source>Barcode Entry:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Barcode Entry</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Type an item&apos;s barcode and press Return to ring it up</source>
        <translation>Escriba el código de barras de un artículo y pulse Intro para marcarlo</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Ring up the barcode in the Barcode Entry box</source>
        <translation>Marcar el código escrito en la casilla de código</translation>
    </message>
    <message>
        <source>Current Purchase:</source>
        <translation>Compra actual:</translation>
    </message>
    <message>
        <source>Purchase items</source>
        <translation>Artículos de la compra</translation>
    </message>
    <message>
        <source>The names of the items in the current purchase</source>
        <translation>Los nombres de los artículos de la compra actual</translation>
    </message>
    <message>
        <source>Purchase prices</source>
        <translation>Precios de la compra</translation>
    </message>
    <message>
        <source>The prices of the items in the current purchase</source>
        <translation>Los precios de los artículos de la compra actual</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Remove the selected item from the purchase</source>
        <translation>Quitar de la compra el artículo seleccionado</translation>
    </message>
    <message>
        <source>Total   x</source>
        <translation>Total   x</translation>
    </message>
    <message>
        <source>Tax percentage</source>
        <translation>Porcentaje de impuesto</translation>
    </message>
    <message>
        <source>The sales tax in percent, saved with the inventory</source>
        <translation>El impuesto sobre las ventas en porcentaje, guardado con el inventario</translation>
    </message>
    <message>
        <source>% Tax =</source>
        <translation>% IVA =</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The total of the purchase with tax</source>
        <translation>El total de la compra con impuestos</translation>
    </message>
    <message>
        <source>(Note: Tax Saved with Inventory)</source>
        <translation>(Impuesto guardado con inventario)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Close the purchase and show the final tender</source>
        <translation>Cerrar la compra y mostrar el total a pagar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Clear the purchase for the next customer</source>
        <translation>Vaciar la compra para el siguiente cliente</translation>
    </message>
    <message>
        <source>Final Tender:</source>
        <translation>A pagar:</translation>
    </message>
    <message>
        <source>Final Tender</source>
        <translation>A pagar</translation>
    </message>
    <message>
        <source>The amount due, after coupons</source>
        <translation>El importe debido, tras los cupones</translation>
    </message>
    <message>
        <source>Special Modifications To Total (coupons) :</source>
        <translation>Ajustes del total (cupones):</translation>
    </message>
    <message>
        <source>Subtract from Total</source>
        <translation>Restar del total</translation>
    </message>
    <message>
        <source>Take a coupon amount off the final tender</source>
        <translation>Restar el importe de un cupón del total a pagar</translation>
    </message>
    <message>
        <source>Add to Total</source>
        <translation>Sumar al total</translation>
    </message>
    <message>
        <source>Add an amount to the final tender</source>
        <translation>Sumar un importe al total a pagar</translation>
    </message>
    <message>
        <source>Ammount Paid (Do Not Type &apos;$&apos;) :</source>
        <translation>Entregado (sin escribir &apos;$&apos;):</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Importe entregado</translation>
    </message>
    <message>
        <source>What the customer paid, digits and a point</source>
        <translation>Lo que ha entregado el cliente, cifras y un punto</translation>
    </message>
    <message>
        <source>Compute Change</source>
        <translation>Calcular cambio</translation>
    </message>
    <message>
        <source>Show the change and how to pay it out</source>
        <translation>Mostrar el cambio y cómo devolverlo</translation>
    </message>
    <message>
        <source>What rounding the cash total changed</source>
        <translation>Lo que el redondeo cambió en el total en efectivo</translation>
    </message>
    <message>
        <source>Amount Paid (Do Not Type &apos;%1&apos;) :</source>
        <translation>Entregado (sin escribir &apos;%1&apos;):</translation>
    </message>
    <message>
        <source>How the tender is paid: F5 in cash, F6 by card, F7 part by card and the rest in cash; a click chooses too</source>
        <translation>Forma de pago: F5 en efectivo, F6 con tarjeta, F7 una parte con tarjeta y el resto en efectivo; también se elige con un clic</translation>
    </message>
    <message>
        <source>In cash	F5</source>
        <translation>En efectivo	F5</translation>
    </message>
    <message>
        <source>By card	F6</source>
        <translation>Con tarjeta	F6</translation>
    </message>
    <message>
        <source>Part by card, the rest in cash	F7</source>
        <translation>Una parte con tarjeta, el resto en efectivo	F7</translation>
    </message>
</context>
<context>
    <name>tillwick::RegisterWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Register pages</source>
        <translation>Páginas de la caja</translation>
    </message>
    <message>
        <source>Purchase rings up a sale; Edit Inventory keeps the items for sale</source>
        <translation>Venta marca una venta; Editar inventario mantiene los artículos en venta</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>Editar inventario</translation>
    </message>
    <message>
        <source>The sales record needs a look: %1.</source>
        <translation>Conviene revisar el registro de ventas: %1.</translation>
    </message>
    <message>
        <source>Day Still Open</source>
        <translation>Día aún abierto</translation>
    </message>
    <message>
        <source>The day of %1 is still open (%2 %3, %4 cash taken): it stays open until it is closed with the count of the drawer. To count the drawer and close it now, type &apos;yes&apos; into the box below; to carry on with it, leave the box empty.</source>
        <translation>El día %1 sigue abierto (%2 %3, %4 cobrados en efectivo): seguirá abierto hasta que se cierre con el arqueo de caja. Para hacer el arqueo y cerrarlo ahora, escriba «sí» en el cuadro de abajo; para seguir con él, deje el cuadro vacío.</translation>
    </message>
    <message>
        <source>sale</source>
        <translation>venta</translation>
    </message>
    <message>
        <source>sales</source>
        <translation>ventas</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>The day still open is in %1: the register goes on in %1 until the day is closed; then %2 takes over.</source>
        <translation>El día aún abierto está en %1: la caja sigue en %1 hasta que se cierre el día; después pasa a %2.</translation>
    </message>
    <message>
        <source>No sale of the day is completed yet: there is no receipt to print.</source>
        <translation>Todavía no se ha completado ninguna venta del día: no hay ticket que imprimir.</translation>
    </message>
    <message>
        <source>Printing a copy of the receipt of sale %1</source>
        <translation>Imprimiendo una copia del ticket de la venta %1</translation>
    </message>
    <message>
        <source>The register could not note &quot;%1&quot; as the inventory to open at the next start: %2.</source>
        <translation>La caja no pudo anotar «%1» como el inventario que se abrirá en el próximo inicio: %2.</translation>
    </message>
    <message>
        <source>Printing the receipt of sale %1</source>
        <translation>Imprimiendo el ticket de la venta %1</translation>
    </message>
</context>
<context>
    <name>tillwick::Sale</name>
    <message>
        <source>Impossible: No More of that Item In Inventory</source>
        <translation>Imposible: no quedan existencias de ese artículo</translation>
    </message>
    <message>
        <source>Correct the item on the &quot;Edit Inventory&quot; tab.</source>
        <translation>Corrija el artículo en la pestaña «Editar inventario».</translation>
    </message>
    <message>
        <source>The total of this purchase is too large for the register.</source>
        <translation>El total de esta compra es demasiado grande para la caja.</translation>
    </message>
    <message>
        <source>No item with code %1</source>
        <translation>Ningún artículo con el código %1</translation>
    </message>
    <message>
        <source>the quantity in stock of %1</source>
        <translation>la cantidad en existencia de %1</translation>
    </message>
    <message>
        <source>%1, %2, total %3</source>
        <translation>%1, %2, total %3</translation>
    </message>
    <message>
        <source>the price of %1</source>
        <translation>el precio de %1</translation>
    </message>
    <message>
        <source>the tax percentage</source>
        <translation>el porcentaje de impuesto</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no dio ningún motivo</translation>
    </message>
    <message>
        <source>This sale could not be written to the sales record: %1. The sale itself goes on.</source>
        <translation>No se pudo escribir esta venta en el registro de ventas: %1. La venta sigue adelante.</translation>
    </message>
    <message>
        <source>%1 removed, total %2</source>
        <translation>%1 quitado, total %2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>How much to Add?(ex. 1.95 , 2)</source>
        <translation>¿Cuánto sumar? (p. ej. 1.95 o 2)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>How much to subtract?(ex. 1.95 , 2)</source>
        <translation>¿Cuánto restar? (p. ej. 1.95 o 2)</translation>
    </message>
    <message>
        <source>the amount to add</source>
        <translation>el importe que se suma</translation>
    </message>
    <message>
        <source>the amount to subtract</source>
        <translation>el importe que se resta</translation>
    </message>
    <message>
        <source>Final tender %1</source>
        <translation>A pagar %1</translation>
    </message>
    <message>
        <source>Delete All?</source>
        <translation>¿Borrar todo?</translation>
    </message>
    <message>
        <source>To Continue with Deletion of Current Purchase, type &apos;yes&apos; into the box(without the quotes)</source>
        <translation>Para borrar toda la compra actual, escriba «sí» (sin las comillas) en el cuadro</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Sale cleared</source>
        <translation>Venta borrada</translation>
    </message>
    <message>
        <source>Final tender %1, %2</source>
        <translation>A pagar %1, %2</translation>
    </message>
    <message>
        <source>Rounded %1</source>
        <translation>Redondeo %1</translation>
    </message>
    <message>
        <source>Paid in cash: %1</source>
        <translation>Pago en efectivo: %1</translation>
    </message>
    <message>
        <source>Paid by card: %1</source>
        <translation>Pago con tarjeta: %1</translation>
    </message>
    <message>
        <source>Card and Cash</source>
        <translation>Tarjeta y efectivo</translation>
    </message>
    <message>
        <source>How much of %1 is paid by card? The rest is paid in cash.</source>
        <translation>¿Cuánto de %1 se paga con tarjeta? El resto se paga en efectivo.</translation>
    </message>
    <message>
        <source>the amount paid by card</source>
        <translation>el importe pagado con tarjeta</translation>
    </message>
    <message>
        <source>The amount paid by card must be more than nothing and at most the tender, %1: not %2.</source>
        <translation>El importe pagado con tarjeta debe ser mayor que cero y como máximo el importe a pagar, %1: no %2.</translation>
    </message>
    <message>
        <source>%1 by card, %2 in cash</source>
        <translation>%1 con tarjeta, %2 en efectivo</translation>
    </message>
    <message>
        <source>Paid in cash</source>
        <translation>Pago en efectivo</translation>
    </message>
    <message>
        <source>Paid by card</source>
        <translation>Pago con tarjeta</translation>
    </message>
    <message>
        <source>Card %1 + cash</source>
        <translation>Tarjeta %1 + efectivo</translation>
    </message>
    <message>
        <source>This sale is paid by card: there is no change to give.</source>
        <translation>Esta venta se paga con tarjeta: no hay cambio que dar.</translation>
    </message>
</context>
<context>
    <name>tillwick::SettingsFile</name>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>no es JSON (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>it holds no object of settings</source>
        <translation>no contiene ningún objeto de ajustes</translation>
    </message>
    <message>
        <source>its currency is not a code of three capital letters</source>
        <translation>su moneda no es un código de tres letras mayúsculas</translation>
    </message>
    <message>
        <source>its notes and coins held are not a list</source>
        <translation>sus billetes y monedas no son una lista</translation>
    </message>
    <message>
        <source>a note or coin held is not a face value such as &quot;0.05&quot;</source>
        <translation>un billete o moneda no es un valor nominal como «0.05»</translation>
    </message>
    <message>
        <source>its cash rounding is neither true nor false</source>
        <translation>su redondeo no es ni true ni false</translation>
    </message>
    <message>
        <source>its language is not one the register speaks (%1)</source>
        <translation>su idioma no es uno de los de la caja (%1)</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2. The register uses its defaults.</source>
        <translation>No se pudo leer el archivo de ajustes %1: %2. La caja usa sus valores predeterminados.</translation>
    </message>
    <message>
        <source>it is far larger than a settings file</source>
        <translation>es mucho más grande que un archivo de ajustes</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged: %2. It is kept as %3, and the register uses its defaults.</source>
        <translation>El archivo de ajustes %1 está dañado: %2. Se guarda como %3, y la caja usa sus valores predeterminados.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged: %2, and could not be kept aside (%3). The register uses its defaults and will not write over it.</source>
        <translation>El archivo de ajustes %1 está dañado: %2, y no se pudo apartar (%3). La caja usa sus valores predeterminados y no lo sobrescribirá.</translation>
    </message>
    <message>
        <source>the damaged settings file %1 is still there: move it away first</source>
        <translation>el archivo de ajustes dañado %1 sigue ahí: muévalo primero a otro sitio</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>its receipts are neither true nor false</source>
        <translation>sus tickets no son ni true ni false</translation>
    </message>
    <message>
        <source>the seller&apos;s name is not a text of at most %1 characters</source>
        <translation>el nombre del vendedor no es un texto de como mucho %1 caracteres</translation>
    </message>
    <message>
        <source>the seller&apos;s address is not a text of at most %1 characters</source>
        <translation>la dirección del vendedor no es un texto de como mucho %1 caracteres</translation>
    </message>
    <message>
        <source>its receipt after each sale is neither true nor false</source>
        <translation>su ticket tras cada venta no es ni true ni false</translation>
    </message>
    <message>
        <source>its receipt printer is not a name of at most %1 characters</source>
        <translation>su impresora de tickets no es un nombre de como mucho %1 caracteres</translation>
    </message>
    <message>
        <source>its receipt paper is not one of %1</source>
        <translation>su papel de ticket no es uno de %1</translation>
    </message>
    <message>
        <source>its keeping of the stock is neither true nor false</source>
        <translation>su guardado de existencias no es ni true ni false</translation>
    </message>
    <message>
        <source>its last inventory is not a plain file name</source>
        <translation>su último inventario no es un simple nombre de archivo</translation>
    </message>
    <message>
        <source>its product barcodes are neither true nor false</source>
        <translation>su ajuste de códigos de barras de productos no es ni true ni false</translation>
    </message>
    <message>
        <source>its card payments are neither true nor false</source>
        <translation>el pago con tarjeta no es ni true ni false</translation>
    </message>
</context>
<context>
    <name>tillwick::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>&amp;Currency:</source>
        <translation>&amp;Moneda:</translation>
    </message>
    <message>
        <source>Close the day first to change the currency.</source>
        <translation>Cierre primero el día para cambiar la moneda.</translation>
    </message>
    <message>
        <source>Currency: %1</source>
        <translation>Moneda: %1</translation>
    </message>
    <message>
        <source>Notes and coins &amp;held:</source>
        <translation>&amp;Billetes y monedas en caja:</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language changes when Tillwick starts again.</source>
        <translation>El idioma cambia cuando Tillwick se vuelve a iniciar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cash rounding:</source>
        <translation>Redondeo:</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2. Nothing was changed.</source>
        <translation>No se pudieron guardar los ajustes en %1: %2. No se cambió nada.</translation>
    </message>
    <message>
        <source>Take cards beside cash (F5 cash, F6 card, F7 part by card)</source>
        <translation>Aceptar tarjeta además de efectivo (F5 efectivo, F6 tarjeta, F7 parte con tarjeta)</translation>
    </message>
    <message>
        <source>&amp;Receipts</source>
        <translation>&amp;Tickets</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>F8 prints the last sale&apos;s receipt; the day window prints any sale&apos;s again</source>
        <translation>F8 imprime el ticket de la última venta; la ventana del día vuelve a imprimir el de cualquier venta</translation>
    </message>
    <message>
        <source>Seller&apos;s &amp;name:</source>
        <translation>&amp;Nombre del vendedor:</translation>
    </message>
    <message>
        <source>Seller&apos;s a&amp;ddress:</source>
        <translation>&amp;Dirección del vendedor:</translation>
    </message>
    <message>
        <source>Roll, 80 mm wide</source>
        <translation>Rollo de 80 mm</translation>
    </message>
    <message>
        <source>Roll, 58 mm wide</source>
        <translation>Rollo de 58 mm</translation>
    </message>
    <message>
        <source>A4 sheet</source>
        <translation>Hoja A4</translation>
    </message>
    <message>
        <source>Letter sheet</source>
        <translation>Hoja Carta</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>The desktop&apos;s default printer</source>
        <translation>Impresora predeterminada del escritorio</translation>
    </message>
    <message>
        <source>PDF files in the receipts folder</source>
        <translation>Archivos PDF en la carpeta de tickets</translation>
    </message>
    <message>
        <source>Pr&amp;inter:</source>
        <translation>Imp&amp;resora:</translation>
    </message>
    <message>
        <source>Print a receipt after each &amp;sale</source>
        <translation>Imprimir un ticket tras cada &amp;venta</translation>
    </message>
    <message>
        <source>Open the last inventory at the start and keep its stock saved after each sale</source>
        <translation>Abrir el último inventario al iniciar y guardar sus existencias tras cada venta</translation>
    </message>
    <message>
        <source>Stock:</source>
        <translation>Existencias:</translation>
    </message>
    <message>
        <source>&amp;Product barcodes (EAN-13, EAN-8, UPC-A)</source>
        <translation>Códigos de barras de &amp;productos (EAN-13, EAN-8, UPC-A)</translation>
    </message>
    <message>
        <source>Codes of 8, 12 or 13 digits, their check digit verified. The register&apos;s own codes of 1 to 3 digits still work.</source>
        <translation>Códigos de 8, 12 o 13 cifras, con su dígito de control comprobado. Los códigos propios de la caja, de 1 a 3 cifras, siguen valiendo.</translation>
    </message>
    <message>
        <source>Barcodes:</source>
        <translation>Códigos de barras:</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Pagos:</translation>
    </message>
</context>
<context>
    <name>tillwick::SingleInstance</name>
    <message>
        <source>it could not be written (the disk may be full)</source>
        <translation>no se pudo escribir (quizá el disco esté lleno)</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>it could not be made</source>
        <translation>no se pudo crear</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made: %2.</source>
        <translation>No se puede crear la carpeta de datos %1: %2.</translation>
    </message>
    <message>
        <source>A Tillwick register on the computer %1 is using the data folder %2. Close that register, and start Tillwick again.</source>
        <translation>Una caja Tillwick del ordenador %1 está usando la carpeta de datos %2. Cierre esa caja y vuelva a abrir Tillwick.</translation>
    </message>
    <message>
        <source>Another Tillwick register (process %1) is using the data folder %2, but it does not answer. Close that register, or end it, and start Tillwick again.</source>
        <translation>Otra caja Tillwick (proceso %1) está usando la carpeta de datos %2, pero no responde. Cierre esa caja o termínela y vuelva a abrir Tillwick.</translation>
    </message>
    <message>
        <source>The data folder %1 is locked, but its lock file %2 does not say by whom. If no Tillwick register is running, remove that file and start Tillwick again.</source>
        <translation>La carpeta de datos %1 está bloqueada, pero su archivo de bloqueo %2 no dice por quién. Si no hay ninguna caja Tillwick abierta, borre ese archivo y vuelva a abrir Tillwick.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: %2.</source>
        <translation>No se puede crear el archivo de bloqueo %1: %2.</translation>
    </message>
</context>
<context>
    <name>tillwick::UnreadableText</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is too large for the register.</source>
        <translation>%1 es «%2», demasiado grande para la caja.</translation>
    </message>
    <message>
        <source>%1 is empty; it must be a number.</source>
        <translation>%1 está vacío; debe ser un número.</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is not a number.</source>
        <translation>%1 es «%2», que no es un número.</translation>
    </message>
</context>
<context>
    <name>tillwick::about::AboutWindow</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>Tillwick is a simple cash register for people who have none: start it on a laptop at a bake sale, a school fair or a garage sale and ring up the sales. Suggestions and comments are welcome by e-mail to tillwick@example.com.</source>
        <translation>Tillwick es una caja sencilla para quien no tiene ninguna: ábrala en un portátil en un mercadillo, una feria escolar o una venta de garaje y marque las ventas. Sugerencias y comentarios: tillwick@example.com.</translation>
    </message>
    <message>
        <source>Tillwick comes with no warranty of any kind. Check the totals and the change it shows before you rely on them.</source>
        <translation>Tillwick se ofrece sin garantía de ningún tipo. Compruebe los totales y el cambio antes de fiarse de ellos.</translation>
    </message>
    <message>
        <source>Tillwick icon</source>
        <translation>Icono de Tillwick</translation>
    </message>
    <message>
        <source>The program&apos;s icon: a small cash register</source>
        <translation>El icono del programa: una pequeña caja registradora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>tillwick::files::AtomicFile</name>
    <message>
        <source>an unknown error</source>
        <translation>un error desconocido</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>sus enlaces simbólicos forman un bucle</translation>
    </message>
    <message>
        <source>it lies at the end of more than %1 symbolic links</source>
        <translation>está al final de más de %1 enlaces simbólicos</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
</context>
<context>
    <name>tillwick::profile::ProfileFile</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>no hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <source>it is too large: more than %1 MiB</source>
        <translation>es demasiado grande: más de %1 MiB</translation>
    </message>
    <message>
        <source>it has more than %1 lines</source>
        <translation>tiene más de %1 líneas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>tillwick::receipt::ReceiptMaker</name>
    <message>
        <source>COPY</source>
        <translation>COPIA</translation>
    </message>
    <message>
        <source>Sale %1</source>
        <translation>Venta %1</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Tax %1%</source>
        <translation>Impuesto %1 %</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Cupón</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>A pagar</translation>
    </message>
    <message>
        <source>Cash rounding</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
</context>
<context>
    <name>tillwick::receipt::ReceiptPrinter</name>
    <message>
        <source>%1: the receipt could not be printed: %2. The sale is recorded all the same.</source>
        <translation>%1: no se pudo imprimir el ticket: %2. La venta queda registrada de todos modos.</translation>
    </message>
    <message>
        <source>%1: receipt written to %2</source>
        <translation>%1: ticket guardado en %2</translation>
    </message>
    <message>
        <source>%1: receipt printed</source>
        <translation>%1: ticket impreso</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>no printer is set up on this computer</source>
        <translation>no hay ninguna impresora configurada en este ordenador</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; is not set up on this computer</source>
        <translation>la impresora «%1» no está configurada en este ordenador</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cannot be used</source>
        <translation>la impresora «%1» no se puede usar</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take it</source>
        <translation>la impresora «%1» no lo aceptó</translation>
    </message>
    <message>
        <source>Receipt roll</source>
        <translation>Rollo de tickets</translation>
    </message>
    <message>
        <source>it could not be started</source>
        <translation>no se pudo empezar</translation>
    </message>
    <message>
        <source>its next page could not be started</source>
        <translation>no se pudo empezar su página siguiente</translation>
    </message>
    <message>
        <source>it could not be finished</source>
        <translation>no se pudo terminar</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take it: %2</source>
        <translation>la impresora «%1» no lo aceptó: %2</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayBook</name>
    <message>
        <source>Please give a reason.</source>
        <translation>Indique un motivo, por favor.</translation>
    </message>
    <message>
        <source>The reason is too long: at most %1 characters.</source>
        <translation>El motivo es demasiado largo: %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>The day is closed: its sales cannot be voided any more.</source>
        <translation>El día está cerrado: sus ventas ya no se pueden anular.</translation>
    </message>
    <message>
        <source>The sales record could not be read: %1</source>
        <translation>No se pudo leer el registro de ventas: %1</translation>
    </message>
    <message>
        <source>There is no sale %1 this day.</source>
        <translation>No hay ninguna venta %1 en este día.</translation>
    </message>
    <message>
        <source>Sale %1 is voided already.</source>
        <translation>La venta %1 ya está anulada.</translation>
    </message>
    <message>
        <source>Sale %1 was not completed: it is not in the takings.</source>
        <translation>La venta %1 no se completó: no está en la recaudación.</translation>
    </message>
    <message>
        <source>The tender of sale %1 is out of range.</source>
        <translation>El importe de la venta %1 está fuera de rango.</translation>
    </message>
    <message>
        <source>The float cannot be less than zero.</source>
        <translation>El fondo de caja no puede ser menor que cero.</translation>
    </message>
    <message>
        <source>The amount must be more than zero.</source>
        <translation>El importe debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>The count of the drawer cannot be read: each count must be zero or more, and the total zero or more.</source>
        <translation>No se puede leer el arqueo: cada cantidad y el total deben ser cero o más.</translation>
    </message>
    <message>
        <source>A sale is being rung up: end it with New before closing the day.</source>
        <translation>Hay una venta en curso: termínela con «Nuevo» antes de cerrar el día.</translation>
    </message>
    <message>
        <source>The day cannot be closed until the end of sale %1 is written to the sales record: %2</source>
        <translation>El día no se puede cerrar hasta que el final de la venta %1 esté escrito en el registro de ventas: %2</translation>
    </message>
    <message>
        <source>This day is closed already.</source>
        <translation>Este día ya está cerrado.</translation>
    </message>
    <message>
        <source>There is nothing to close: no sale, float or pay in or out this day.</source>
        <translation>No hay nada que cerrar: ninguna venta, fondo de caja, entrada ni salida de efectivo en este día.</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayFiles</name>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1 (%2 day)</source>
        <translation>%1 (%2 día)</translation>
    </message>
    <message>
        <source>the folder %1 of the sales record could not be read: %2</source>
        <translation>no se pudo leer la carpeta %1 del registro de ventas: %2</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayReport</name>
    <message>
        <source>Sales per hour</source>
        <translation>Ventas por hora</translation>
    </message>
    <message>
        <source>%1:00 to %2:00: 1 sale</source>
        <translation>de %1:00 a %2:00: 1 venta</translation>
    </message>
    <message>
        <source>%1:00 to %2:00: %3 sales</source>
        <translation>de %1:00 a %2:00: %3 ventas</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Gross takings (with tax)</source>
        <translation>Ingresos brutos (con impuestos)</translation>
    </message>
    <message>
        <source>Average sale</source>
        <translation>Venta media</translation>
    </message>
    <message>
        <source>Tax in them</source>
        <translation>Impuestos incluidos</translation>
    </message>
    <message>
        <source>Coupons added</source>
        <translation>Cupones sumados</translation>
    </message>
    <message>
        <source>Coupons taken off</source>
        <translation>Cupones restados</translation>
    </message>
    <message>
        <source>Cash rounding</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>Cash taken</source>
        <translation>Efectivo cobrado</translation>
    </message>
    <message>
        <source>Some sums are too large for the register; the figures above leave out what did not fit.</source>
        <translation>Algunas sumas son demasiado grandes para la caja; las cifras de arriba omiten lo que no cabía.</translation>
    </message>
    <message>
        <source>1 sale was paid short by %1 in all: each counts the cash paid (see Paid short below).</source>
        <translation>1 venta se pagó con %1 de menos en total: cuenta lo que se pagó en efectivo (vea Pagado de menos más abajo).</translation>
    </message>
    <message>
        <source>%1 sales were paid short by %2 in all: each counts the cash paid (see Paid short below).</source>
        <translation>%1 ventas se pagaron con %2 de menos en total: cada una cuenta lo que se pagó en efectivo (vea Pagado de menos más abajo).</translation>
    </message>
    <message>
        <source>Cash taken is what went into the drawer for the sales completed with New: each final tender (the gross takings with the coupons added and taken off) to the cent, or what was paid when it was less.</source>
        <translation>El efectivo cobrado es lo que entró en la caja por las ventas completadas con Nuevo: cada importe a pagar (los ingresos brutos con los cupones sumados y restados) al céntimo, o lo que se pagó si fue menos.</translation>
    </message>
    <message>
        <source>Where cash totals are rounded, each tender is counted as rounded: the cash rounding is in it.</source>
        <translation>Donde los totales en efectivo se redondean, cada importe a pagar cuenta redondeado: el redondeo está incluido.</translation>
    </message>
    <message>
        <source>Items sold</source>
        <translation>Artículos vendidos</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Money (before tax)</source>
        <translation>Importe (sin impuestos)</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Sales not counted</source>
        <translation>Ventas no contadas</translation>
    </message>
    <message>
        <source>1 sale was rung up but not completed with New: it is not in the figures above nor in the cash taken.</source>
        <translation>1 venta se registró pero no se completó con Nuevo: no está en las cifras de arriba ni en el efectivo cobrado.</translation>
    </message>
    <message>
        <source>%1 sales were rung up but not completed with New: they are not in the figures above nor in the cash taken.</source>
        <translation>%1 ventas se registraron pero no se completaron con Nuevo: no están en las cifras de arriba ni en el efectivo cobrado.</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Cómo terminó</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>Last total</source>
        <translation>Último total</translation>
    </message>
    <message>
        <source>Unfinished: the program ended without New</source>
        <translation>Sin terminar: el programa se cerró sin Nuevo</translation>
    </message>
    <message>
        <source>Interrupted: the register stopped during the sale, which was closed at its next start</source>
        <translation>Interrumpida: la caja se detuvo durante la venta, que se cerró en el siguiente inicio</translation>
    </message>
    <message>
        <source>Open: still being rung up, or not yet closed</source>
        <translation>Abierta: aún se está registrando, o todavía no se ha cerrado</translation>
    </message>
    <message>
        <source>The drawer</source>
        <translation>La caja</translation>
    </message>
    <message>
        <source>Opening float</source>
        <translation>Fondo de caja</translation>
    </message>
    <message>
        <source>Paid in</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Expected in the drawer</source>
        <translation>Previsto en caja</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 de más</translation>
    </message>
    <message>
        <source>%1 short</source>
        <translation>%1 de menos</translation>
    </message>
    <message>
        <source>even</source>
        <translation>cuadra</translation>
    </message>
    <message>
        <source>Over or short</source>
        <translation>Descuadre</translation>
    </message>
    <message>
        <source>The total counted was typed in.</source>
        <translation>El total contado se escribió directamente.</translation>
    </message>
    <message>
        <source>Counted by note and coin: %1.</source>
        <translation>Contado por billetes y monedas: %1.</translation>
    </message>
    <message>
        <source>Expected in the drawer is the opening float, with the cash taken and the money paid in, less the money paid out.</source>
        <translation>Lo previsto en caja es el fondo de caja, más el efectivo cobrado y las entradas, menos las salidas.</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Fondo de caja</translation>
    </message>
    <message>
        <source>Paid short</source>
        <translation>Pagado de menos</translation>
    </message>
    <message>
        <source>Tender</source>
        <translation>A pagar</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Short by</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Voided sales</source>
        <translation>Ventas anuladas</translation>
    </message>
    <message>
        <source>1 sale was voided: not in the figures above nor in the cash taken.</source>
        <translation>1 venta se anuló: no está en las cifras de arriba ni en el efectivo cobrado.</translation>
    </message>
    <message>
        <source>%1 sales were voided: not in the figures above nor in the cash taken.</source>
        <translation>%1 ventas se anularon: no están en las cifras de arriba ni en el efectivo cobrado.</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Anulada</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of the pages, as &lt;html lang&gt; names it: de, fr, es</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Tillwick: sales of %1</source>
        <translation>Tillwick: ventas del %1</translation>
    </message>
    <message>
        <source>Sales of %1</source>
        <translation>Ventas del %1</translation>
    </message>
    <message>
        <source>The day opened second on this date (an earlier one was closed): its name is %1.</source>
        <translation>El día se abrió en segundo lugar en esta fecha (uno anterior se cerró): su nombre es %1.</translation>
    </message>
    <message>
        <source>The day opened as number %1 on this date (an earlier one was closed): its name is %2.</source>
        <translation>El día se abrió como el número %1 en esta fecha (uno anterior se cerró): su nombre es %2.</translation>
    </message>
    <message>
        <source>Closed on %1 at %2: this page is final.</source>
        <translation>Cerrado el %1 a las %2: esta página es definitiva.</translation>
    </message>
    <message>
        <source>The sales record %1 could not be read: %2.</source>
        <translation>No se pudo leer el registro de ventas %1: %2.</translation>
    </message>
    <message>
        <source>No sales were recorded on this day.</source>
        <translation>No se registraron ventas este día.</translation>
    </message>
    <message>
        <source>No sale was completed on this day.</source>
        <translation>No se completó ninguna venta este día.</translation>
    </message>
    <message>
        <source>Damaged lines</source>
        <translation>Líneas dañadas</translation>
    </message>
    <message>
        <source>1 line of the record could not be read and is left out above:</source>
        <translation>1 línea del registro no se pudo leer y se omite arriba:</translation>
    </message>
    <message>
        <source>%1 lines of the record could not be read and are left out above:</source>
        <translation>%1 líneas del registro no se pudieron leer y se omiten arriba:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>From the sales record %1, read %2.</source>
        <translation>Del registro de ventas %1, leído el %2.</translation>
    </message>
    <message>
        <source>the sales record holds no day %1</source>
        <translation>el registro de ventas no tiene ningún día %1</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Taken by card</source>
        <translation>Cobrado con tarjeta</translation>
    </message>
    <message>
        <source>Taken in all</source>
        <translation>Total cobrado</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DaySales</name>
    <message>
        <source>completed</source>
        <translation>completada</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>sin terminar</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpida</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierta</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>anulada</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>Tender</source>
        <translation>A pagar</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::DayWindow</name>
    <message>
        <source>Void Sale</source>
        <translation>Anular venta</translation>
    </message>
    <message>
        <source>Voids the selected sale, with a reason: it stays in the record and leaves the takings</source>
        <translation>Anula la venta seleccionada, con un motivo: se queda en el registro y sale de la recaudación</translation>
    </message>
    <message>
        <source>Opening Float</source>
        <translation>Fondo de caja</translation>
    </message>
    <message>
        <source>The cash in the drawer at the start of the day</source>
        <translation>El efectivo del cajón al empezar el día</translation>
    </message>
    <message>
        <source>Pay In</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Money put into the drawer, with a reason</source>
        <translation>Dinero que se mete en el cajón, con un motivo</translation>
    </message>
    <message>
        <source>Pay Out</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Money taken out of the drawer, with a reason</source>
        <translation>Dinero que se saca del cajón, con un motivo</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Cash taken:</source>
        <translation>Cobrado:</translation>
    </message>
    <message>
        <source>Paid in:</source>
        <translation>Entradas:</translation>
    </message>
    <message>
        <source>Paid out:</source>
        <translation>Salidas:</translation>
    </message>
    <message>
        <source>Voided:</source>
        <translation>Anuladas:</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Previsto:</translation>
    </message>
    <message>
        <source>Count the drawer: how many of each bill and coin, or the total</source>
        <translation>Arqueo de caja: cuántos billetes y monedas de cada valor, o el total</translation>
    </message>
    <message>
        <source>Hundreds</source>
        <translation>Billetes de 100</translation>
    </message>
    <message>
        <source>Fifties</source>
        <translation>Billetes de 50</translation>
    </message>
    <message>
        <source>Twenties</source>
        <translation>Billetes de 20</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Billetes de 10</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Billetes de 5</translation>
    </message>
    <message>
        <source>How many hundred-dollar bills are in the drawer</source>
        <translation>Cuántos billetes de 100 dólares hay en el cajón</translation>
    </message>
    <message>
        <source>How many fifty-dollar bills are in the drawer</source>
        <translation>Cuántos billetes de 50 dólares hay en el cajón</translation>
    </message>
    <message>
        <source>How many twenty-dollar bills are in the drawer</source>
        <translation>Cuántos billetes de 20 dólares hay en el cajón</translation>
    </message>
    <message>
        <source>How many ten-dollar bills are in the drawer</source>
        <translation>Cuántos billetes de 10 dólares hay en el cajón</translation>
    </message>
    <message>
        <source>How many five-dollar bills are in the drawer</source>
        <translation>Cuántos billetes de 5 dólares hay en el cajón</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Billetes de 1</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Monedas 25 ¢</translation>
    </message>
    <message>
        <source>Dimes</source>
        <translation>Monedas 10 ¢</translation>
    </message>
    <message>
        <source>Nickels</source>
        <translation>Monedas 5 ¢</translation>
    </message>
    <message>
        <source>Pennies</source>
        <translation>Monedas 1 ¢</translation>
    </message>
    <message>
        <source>How many one-dollar bills are in the drawer</source>
        <translation>Cuántos billetes de 1 dólar hay en el cajón</translation>
    </message>
    <message>
        <source>How many quarters are in the drawer</source>
        <translation>Cuántas monedas de 25 centavos hay en el cajón</translation>
    </message>
    <message>
        <source>How many dimes are in the drawer</source>
        <translation>Cuántas monedas de 10 centavos hay en el cajón</translation>
    </message>
    <message>
        <source>How many nickels are in the drawer</source>
        <translation>Cuántas monedas de 5 centavos hay en el cajón</translation>
    </message>
    <message>
        <source>How many pennies are in the drawer</source>
        <translation>Cuántas monedas de 1 centavo hay en el cajón</translation>
    </message>
    <message>
        <source>Or the total:</source>
        <translation>O el total:</translation>
    </message>
    <message>
        <source>Counted total</source>
        <translation>Total contado</translation>
    </message>
    <message>
        <source>The cash counted in the drawer, typed as one amount instead of the count of each bill and coin</source>
        <translation>El efectivo contado en el cajón, escrito como un solo importe en lugar de la cantidad de cada billete y moneda</translation>
    </message>
    <message>
        <source>Counted:</source>
        <translation>Contado:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Diferencia:</translation>
    </message>
    <message>
        <source>Close the Day</source>
        <translation>Cerrar el día</translation>
    </message>
    <message>
        <source>Writes the count to the record and closes the day; its page is final</source>
        <translation>Escribe el arqueo en el registro y cierra el día; su página queda definitiva</translation>
    </message>
    <message>
        <source>Page from:</source>
        <translation>Página del:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>al:</translation>
    </message>
    <message>
        <source>Open Page</source>
        <translation>Abrir página</translation>
    </message>
    <message>
        <source>Writes the page of the day, or of the days from the first date to the second, and opens it</source>
        <translation>Escribe la página del día, o de los días de la primera fecha a la segunda, y la abre</translation>
    </message>
    <message>
        <source>even</source>
        <translation>cuadra</translation>
    </message>
    <message>
        <source>over</source>
        <translation>sobra</translation>
    </message>
    <message>
        <source>short</source>
        <translation>falta</translation>
    </message>
    <message>
        <source> over</source>
        <translation> de más</translation>
    </message>
    <message>
        <source> short</source>
        <translation> de menos</translation>
    </message>
    <message>
        <source>Sales of the Day</source>
        <translation>Ventas del día</translation>
    </message>
    <message>
        <source>Sales of the day</source>
        <translation>Ventas del día</translation>
    </message>
    <message>
        <source>The day&apos;s sales, newest first: number, time, items, tender, paid, change and state</source>
        <translation>Las ventas del día, las más recientes primero: número, hora, artículos, a pagar, entregado, cambio y estado</translation>
    </message>
    <message>
        <source>Page from</source>
        <translation>Página del</translation>
    </message>
    <message>
        <source>Page to</source>
        <translation>Página al</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Day of %1, %2: %3 %4</source>
        <translation>Día %1, %2: %3 %4</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message>
        <source>sale</source>
        <translation>venta</translation>
    </message>
    <message>
        <source>sales</source>
        <translation>ventas</translation>
    </message>
    <message>
        <source>, %1 voided</source>
        <translation>, %1 anulada(s)</translation>
    </message>
    <message>
        <source>The record of %1 cannot be read: %2</source>
        <translation>No se puede leer el registro del %1: %2</translation>
    </message>
    <message>
        <source>The day is closed; the next sale opens a new day</source>
        <translation>El día está cerrado; la próxima venta abre un día nuevo</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>sin contar</translation>
    </message>
    <message>
        <source>the counted total</source>
        <translation>el total contado</translation>
    </message>
    <message>
        <source>The count of %1, &quot;%2&quot;, is not a whole number.</source>
        <translation>La cantidad de «%1», «%2», no es un número entero.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Select the sale to void in the list first.</source>
        <translation>Seleccione primero en la lista la venta que quiere anular.</translation>
    </message>
    <message>
        <source>Sale %1 is voided already.</source>
        <translation>La venta %1 ya está anulada.</translation>
    </message>
    <message>
        <source>Sale %1 is %2: it is not in the takings, so there is nothing to void. Only a sale ended with New can be voided.</source>
        <translation>La venta %1 está %2: no está en la recaudación, así que no hay nada que anular. Solo se puede anular una venta terminada con «Nuevo».</translation>
    </message>
    <message>
        <source>Why is sale %1 (%2) voided? Type the reason; the sale stays in the record and leaves the takings.</source>
        <translation>¿Por qué se anula la venta %1 (%2)? Escriba el motivo; la venta se queda en el registro y sale de la recaudación.</translation>
    </message>
    <message>
        <source>Sale %1 could not be voided</source>
        <translation>No se pudo anular la venta %1</translation>
    </message>
    <message>
        <source>Sale %1 voided, %2 out of the takings</source>
        <translation>Venta %1 anulada, %2 fuera de la recaudación</translation>
    </message>
    <message>
        <source>How much cash is in the drawer at the start of the day? (0 sets a mistaken float back)</source>
        <translation>¿Cuánto efectivo hay en el cajón al empezar el día? (0 deshace un fondo de caja equivocado)</translation>
    </message>
    <message>
        <source>opening float</source>
        <translation>fondo de caja</translation>
    </message>
    <message>
        <source>The opening float could not be set</source>
        <translation>No se pudo fijar el fondo de caja</translation>
    </message>
    <message>
        <source>Opening float %1</source>
        <translation>Fondo de caja %1</translation>
    </message>
    <message>
        <source>How much money is put into the drawer?</source>
        <translation>¿Cuánto dinero se mete en el cajón?</translation>
    </message>
    <message>
        <source>amount paid in</source>
        <translation>importe de la entrada</translation>
    </message>
    <message>
        <source>What is the %1 for? (For example: change from the bank)</source>
        <translation>¿Para qué son los %1? (Por ejemplo: cambio del banco)</translation>
    </message>
    <message>
        <source>The pay-in could not be written</source>
        <translation>No se pudo escribir la entrada de efectivo</translation>
    </message>
    <message>
        <source>Paid in %1, %2</source>
        <translation>Entrada %1, %2</translation>
    </message>
    <message>
        <source>How much money is taken out of the drawer?</source>
        <translation>¿Cuánto dinero se saca del cajón?</translation>
    </message>
    <message>
        <source>amount paid out</source>
        <translation>importe de la salida</translation>
    </message>
    <message>
        <source>What is the %1 for? (For example: ice)</source>
        <translation>¿Para qué son los %1? (Por ejemplo: hielo)</translation>
    </message>
    <message>
        <source>The pay-out could not be written</source>
        <translation>No se pudo escribir la salida de efectivo</translation>
    </message>
    <message>
        <source>Paid out %1, %2</source>
        <translation>Salida %1, %2</translation>
    </message>
    <message>
        <source>This day is closed already.</source>
        <translation>Este día ya está cerrado.</translation>
    </message>
    <message>
        <source>Count the drawer first: type how many of each bill and coin are in it, or the total.</source>
        <translation>Haga primero el arqueo: escriba cuántos billetes y monedas de cada valor hay, o el total.</translation>
    </message>
    <message>
        <source>Counted %1 against %2 expected: %3. To close the day of %4 and write its final page, type &apos;yes&apos; into the box below.</source>
        <translation>Contado %1 frente a %2 previstos: %3. Para cerrar el día %4 y escribir su página definitiva, escriba «sí» en el cuadro de abajo.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>The day could not be closed</source>
        <translation>No se pudo cerrar el día</translation>
    </message>
    <message>
        <source>counted %1, expected %2, %3</source>
        <translation>contado %1, previsto %2, %3</translation>
    </message>
    <message>
        <source>The day is closed, but its final page could not be written to %1: %2. Open Page writes it again.</source>
        <translation>El día está cerrado, pero su página definitiva no se pudo escribir en %1: %2. «Abrir página» la vuelve a escribir.</translation>
    </message>
    <message>
        <source>Day closed: %1. The next sale opens a new day.</source>
        <translation>Día cerrado: %1. La próxima venta abre un día nuevo.</translation>
    </message>
    <message>
        <source>The page&apos;s first day, %1, comes after its last, %2. Set the dates again.</source>
        <translation>El primer día de la página, %1, es posterior al último, %2. Vuelva a poner las fechas.</translation>
    </message>
    <message>
        <source>The sales record holds no day on %1: there is no page to open.</source>
        <translation>El registro de ventas no tiene ningún día el %1: no hay página que abrir.</translation>
    </message>
    <message>
        <source>The page could not be written to %1: %2.</source>
        <translation>No se pudo escribir la página en %1: %2.</translation>
    </message>
    <message>
        <source>Page of %1</source>
        <translation>Página del %1</translation>
    </message>
    <message>
        <source>Page of %1 to %2</source>
        <translation>Página del %1 al %2</translation>
    </message>
    <message>
        <source>The page is written to %1, but no web browser could be started. You can open the page yourself in any browser.</source>
        <translation>La página se ha guardado en %1, pero no se pudo iniciar ningún navegador web. Puede abrir la página usted mismo en cualquier navegador.</translation>
    </message>
    <message>
        <source>%1 opened</source>
        <translation>%1 abierta</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>The currency, the notes and coins in the drawer, cash rounding and the language (F10)</source>
        <translation>La moneda, los billetes y monedas de la caja, el redondeo y el idioma (F10)</translation>
    </message>
    <message>
        <source>The count of hundreds, &quot;%1&quot;, is not a whole number.</source>
        <translation>La cantidad de billetes de 100, «%1», no es un número entero.</translation>
    </message>
    <message>
        <source>The count of fifties, &quot;%1&quot;, is not a whole number.</source>
        <translation>La cantidad de billetes de 50, «%1», no es un número entero.</translation>
    </message>
    <message>
        <source>The count of twenties, &quot;%1&quot;, is not a whole number.</source>
        <translation>La cantidad de billetes de 20, «%1», no es un número entero.</translation>
    </message>
    <message>
        <source>The count of tens, &quot;%1&quot;, is not a whole number.</source>
        <translation>La cantidad de billetes de 10, «%1», no es un número entero.</translation>
    </message>
    <message>
        <source>The count of fives, &quot;%1&quot;, is not a whole number.</source>
        <translation>La cantidad de billetes de 5, «%1», no es un número entero.</translation>
    </message>
    <message>
        <source>The count of ones, &quot;%1&quot;, is not a whole number.</source>
        <translation>La cantidad de billetes de 1, «%1», no es un número entero.</translation>
    </message>
    <message>
        <source>The count of quarters, &quot;%1&quot;, is not a whole number.</source>
        <translation>La cantidad de monedas de 25 ¢, «%1», no es un número entero.</translation>
    </message>
    <message>
        <source>The count of dimes, &quot;%1&quot;, is not a whole number.</source>
        <translation>La cantidad de monedas de 10 ¢, «%1», no es un número entero.</translation>
    </message>
    <message>
        <source>The count of nickels, &quot;%1&quot;, is not a whole number.</source>
        <translation>La cantidad de monedas de 5 ¢, «%1», no es un número entero.</translation>
    </message>
    <message>
        <source>The count of pennies, &quot;%1&quot;, is not a whole number.</source>
        <translation>La cantidad de monedas de 1 ¢, «%1», no es un número entero.</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>billetes de %1</translation>
    </message>
    <message>
        <source>%1 coins</source>
        <translation>monedas de %1</translation>
    </message>
    <message>
        <source>How many of them are in the drawer</source>
        <translation>Cuántos hay en la caja</translation>
    </message>
    <message>
        <source>The opening float cannot be less than zero: %1.</source>
        <translation>El fondo de caja no puede ser menor que cero: %1.</translation>
    </message>
    <message>
        <source>The amount paid in must be more than zero, not %1.</source>
        <translation>El importe de la entrada debe ser mayor que cero, no %1.</translation>
    </message>
    <message>
        <source>The amount paid out must be more than zero, not %1.</source>
        <translation>El importe de la salida debe ser mayor que cero, no %1.</translation>
    </message>
    <message>
        <source>Card:</source>
        <translation>Tarjeta:</translation>
    </message>
    <message>
        <source>Print Receipt</source>
        <translation>Imprimir ticket</translation>
    </message>
    <message>
        <source>Prints the selected sale&apos;s receipt again, marked as a copy (F8 prints the last sale&apos;s)</source>
        <translation>Vuelve a imprimir el ticket de la venta elegida, marcado como copia (F8 imprime el de la última venta)</translation>
    </message>
    <message>
        <source>Select the sale whose receipt to print in the list first.</source>
        <translation>Elija primero en la lista la venta cuyo ticket quiere imprimir.</translation>
    </message>
    <message>
        <source>Sale %1 is %2: only a sale ended with New has a receipt.</source>
        <translation>La venta %1 está %2: solo una venta terminada con «Nuevo» tiene ticket.</translation>
    </message>
    <message>
        <source>Taken:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SalesCsv</name>
    <message>
        <source>not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>broken quotes</source>
        <translation>comillas rotas</translation>
    </message>
    <message>
        <source>%1 columns instead of %2</source>
        <translation>%1 columnas en lugar de %2</translation>
    </message>
    <message>
        <source>no time of sale at the end (cut short?)</source>
        <translation>sin hora de venta al final (¿cortada?)</translation>
    </message>
    <message>
        <source>12 columns instead of 11</source>
        <translation>12 columnas en lugar de 11</translation>
    </message>
    <message>
        <source>no time in its time column (cut short?)</source>
        <translation>sin hora en su columna de hora (¿cortada?)</translation>
    </message>
    <message>
        <source>an unknown kind of line</source>
        <translation>un tipo de línea desconocido</translation>
    </message>
    <message>
        <source>11 columns instead of 12</source>
        <translation>11 columnas en lugar de 12</translation>
    </message>
    <message>
        <source>a line of the drawer with a sale number</source>
        <translation>una línea de caja con número de venta</translation>
    </message>
    <message>
        <source>no sale number</source>
        <translation>sin número de venta</translation>
    </message>
    <message>
        <source>a note with a broken %-escape</source>
        <translation>una nota con una codificación % rota</translation>
    </message>
    <message>
        <source>an item without a price</source>
        <translation>un artículo sin precio</translation>
    </message>
    <message>
        <source>an item without its price, tax or total</source>
        <translation>un artículo sin su precio, impuesto o total</translation>
    </message>
    <message>
        <source>a name with a broken %-escape</source>
        <translation>un nombre con una codificación % rota</translation>
    </message>
    <message>
        <source>a tender without its tax or total</source>
        <translation>un importe a pagar sin su impuesto o total</translation>
    </message>
    <message>
        <source>a coupon without an amount</source>
        <translation>un cupón sin importe</translation>
    </message>
    <message>
        <source>an amount paid without its change</source>
        <translation>un importe entregado sin su cambio</translation>
    </message>
    <message>
        <source>a sale without its tax, total or tender</source>
        <translation>una venta sin su impuesto, total o importe a pagar</translation>
    </message>
    <message>
        <source>a cash rounding that is not a number</source>
        <translation>un redondeo que no es un número</translation>
    </message>
    <message>
        <source>an amount paid or change that is not a number</source>
        <translation>un importe entregado o un cambio que no es un número</translation>
    </message>
    <message>
        <source>a closing line with more than its tax and total</source>
        <translation>una línea de cierre con algo más que su impuesto y total</translation>
    </message>
    <message>
        <source>a void without the tender it takes back</source>
        <translation>una anulación sin el importe que devuelve</translation>
    </message>
    <message>
        <source>a line of the drawer without its amount</source>
        <translation>una línea de caja sin su importe</translation>
    </message>
    <message>
        <source>a currency line without an ISO 4217 code</source>
        <translation>una línea de moneda sin código ISO 4217</translation>
    </message>
    <message>
        <source>a close without the cash expected and counted</source>
        <translation>un cierre sin el efectivo previsto y contado</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SalesDay</name>
    <message>
        <source>part of sale %1, which has no closing &quot;sale&quot; line</source>
        <translation>parte de la venta %1, que no tiene línea «sale» de cierre</translation>
    </message>
    <message>
        <source>a second close of the day</source>
        <translation>un segundo cierre del día</translation>
    </message>
    <message>
        <source>written after the day was closed</source>
        <translation>escrita después del cierre del día</translation>
    </message>
    <message>
        <source>a second end of sale %1</source>
        <translation>un segundo final de la venta %1</translation>
    </message>
    <message>
        <source>a step of sale %1 after its end</source>
        <translation>un paso de la venta %1 después de su final</translation>
    </message>
    <message>
        <source>a deleted item that sale %1 did not ring up</source>
        <translation>un artículo borrado que la venta %1 no había marcado</translation>
    </message>
    <message>
        <source>a void of sale %1, which is not in the record</source>
        <translation>una anulación de la venta %1, que no está en el registro</translation>
    </message>
    <message>
        <source>sale %1 was voided already</source>
        <translation>la venta %1 ya estaba anulada</translation>
    </message>
    <message>
        <source>a void of sale %1, which was not completed</source>
        <translation>una anulación de la venta %1, que no se completó</translation>
    </message>
    <message>
        <source>a currency named after the day began</source>
        <translation>una moneda indicada después de empezar el día</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SalesLog</name>
    <message>
        <source>the sales record %1 could not be written: %2</source>
        <translation>no se pudo escribir el registro de ventas %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 of the sales record could not be created</source>
        <translation>no se pudo crear la carpeta %1 del registro de ventas</translation>
    </message>
    <message>
        <source>the sales record %1 could not be flushed to disk: %2</source>
        <translation>no se pudo volcar al disco el registro de ventas %1: %2</translation>
    </message>
    <message>
        <source>the end of sale %1 is not in the sales record yet: %2</source>
        <translation>el final de la venta %1 aún no está en el registro de ventas: %2</translation>
    </message>
    <message>
        <source>the end of sale %1 could not be written (%2); it is kept, and written before the record&apos;s next line</source>
        <translation>no se pudo escribir el final de la venta %1 (%2); se guarda y se escribirá antes de la próxima línea del registro</translation>
    </message>
    <message>
        <source>sale %1 is being written</source>
        <translation>la venta %1 se está escribiendo</translation>
    </message>
    <message>
        <source>the folder %1 could not be read: %2</source>
        <translation>no se pudo leer la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 stays where it is: %2 is there already</source>
        <translation>%1 se queda donde está: %2 ya existe</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>no se pudo mover %1 a %2: %3</translation>
    </message>
</context>
<context>
    <name>tillwick::sales::SpanReport</name>
    <message>
        <source>even</source>
        <translation>cuadra</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 de más</translation>
    </message>
    <message>
        <source>%1 short</source>
        <translation>%1 de menos</translation>
    </message>
    <message>
        <source> (%1 day)</source>
        <comment>%1: the day&apos;s number on its date; the English has an ordinal (2nd), the other languages get the number (2) and write its ordinal mark themselves</comment>
        <translation> (%1.º día)</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <translation>no se pudo leer: %1</translation>
    </message>
    <message>
        <source>not closed</source>
        <translation>sin cerrar</translation>
    </message>
    <message>
        <source>(%1 damaged)</source>
        <translation>(%1 dañadas)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one date to another</comment>
        <translation>%1 al %2</translation>
    </message>
    <message>
        <source>Tillwick: sales of %1</source>
        <translation>Tillwick: ventas del %1</translation>
    </message>
    <message>
        <source>Sales of %1</source>
        <translation>Ventas del %1</translation>
    </message>
    <message>
        <source>The folder of the sales record could not be read: %1.</source>
        <translation>No se pudo leer la carpeta del registro de ventas: %1.</translation>
    </message>
    <message>
        <source>No sales were recorded in these days.</source>
        <translation>No se registraron ventas en estos días.</translation>
    </message>
    <message>
        <source>1 day with a sales record.</source>
        <translation>1 día con registro de ventas.</translation>
    </message>
    <message>
        <source>%1 days with a sales record.</source>
        <translation>%1 días con registro de ventas.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Gross (with tax)</source>
        <translation>Bruto (con impuestos)</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuestos</translation>
    </message>
    <message>
        <source>Cash taken</source>
        <translation>Efectivo cobrado</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Anulada</translation>
    </message>
    <message>
        <source>Over or short</source>
        <translation>Descuadre</translation>
    </message>
    <message>
        <source>(1 day closed)</source>
        <translation>(1 día cerrado)</translation>
    </message>
    <message>
        <source>(%1 days closed)</source>
        <translation>(%1 días cerrados)</translation>
    </message>
    <message>
        <source>Total in %1</source>
        <translation>Total en %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>These days were sold in %1 currencies: each has its own total, and no sum adds two of them.</source>
        <translation>En estos días se vendió en %1 monedas: cada una tiene su propio total, y ninguna suma junta dos de ellas.</translation>
    </message>
    <message>
        <source>Some sums are too large for the register; the figures above leave out what did not fit.</source>
        <translation>Algunas sumas son demasiado grandes para la caja; las cifras de arriba omiten lo que no cabía.</translation>
    </message>
    <message>
        <source>Sales are those completed with New and not voided; cash taken is what they put into the drawer: each final tender to the cent, or what was paid when it was less. A day runs from its first sale until it is closed with the count of the drawer, and is listed under the date it trades on (that of its first sale); over or short is the count less the cash the drawer should hold.</source>
        <translation>Las ventas son las completadas con Nuevo y no anuladas; el efectivo cobrado es lo que metieron en la caja: cada importe a pagar al céntimo, o lo que se pagó si fue menos. Un día va desde su primera venta hasta que se cierra con el arqueo de la caja, y figura en la fecha en que vende (la de su primera venta); el descuadre es lo contado menos el efectivo que debería haber en la caja.</translation>
    </message>
    <message>
        <source>1 sale rung up but not completed is left out: see the days&apos; own pages.</source>
        <translation>1 venta registrada pero no completada queda fuera: vea las páginas de cada día.</translation>
    </message>
    <message>
        <source>%1 sales rung up but not completed are left out: see the days&apos; own pages.</source>
        <translation>%1 ventas registradas pero no completadas quedan fuera: vea las páginas de cada día.</translation>
    </message>
    <message>
        <source>Items sold in %1</source>
        <translation>Artículos vendidos en %1</translation>
    </message>
    <message>
        <source>Items sold</source>
        <translation>Artículos vendidos</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Money (before tax)</source>
        <translation>Importe (sin impuestos)</translation>
    </message>
    <message>
        <source>From the sales record in %1, read %2.</source>
        <translation>Del registro de ventas en %1, leído el %2.</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>tillwick::ui::Announcer</name>
    <message>
        <source>Announcements</source>
        <translation>Avisos</translation>
    </message>
</context>
</TS>
