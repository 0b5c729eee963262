/* Shows the element slave while the checkbox ctl is checked. */
function doOnOff(ctl, slave) {
    var element = document.getElementById(slave);
    if (element) element.style.display = ctl.checked ? 'block' : 'none';
}

/* Hides the element slave while the checkbox ctl is checked. */
function doRevOnOff(ctl, slave) {
    var element = document.getElementById(slave);
    if (element) element.style.display = ctl.checked ? 'none' : 'block';
}
